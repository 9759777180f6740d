#include "data/both_files.h"

#include <memory>
#include <optional>
#include <utility>

#include "data/database.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace qv {
namespace {

using settings::Written;

// A half once it has been tried: how its write ended, and what takes it back.
class Tried {
public:
    Tried(const std::function<bool(Database&)>& rows, const std::function<bool()>& keys) {
        if (rows) {
            record_ = Connection()->transactRecorded(rows);
            written_ = !record_ ? Written::Not : record_->durable ? Written::Durably : Written::NotDurably;
            return;
        }
        batch_ = std::make_unique<settings::Batch>();
        const bool made = keys();
        written_ = batch_->finish();
        // Keys that are not all there are not stored: what of them was written is put back. Where it cannot be, the
        // file holds it, and the half counts as stored, as it is written.
        if (!made && written_ != Written::Not) {
            if (batch_->writeBack() == Written::Not) {
                logError("What is to be written to the settings is not there, and what of it was written stays");
                return;
            }
            logError("What is to be written to the settings is not there, so none of it is kept");
            written_ = Written::Not;
        }
    }

    Written written() const { return written_; }

    // Puts back what the half stored, in one step. False where it cannot be.
    bool takeBack() {
        if (record_) return Connection()->undo(*record_);
        return batch_->writeBack() != Written::Not;
    }

private:
    std::optional<RecordedChange> record_;
    std::unique_ptr<settings::Batch> batch_;
    Written written_ = Written::Not;
};

}  // namespace

Half Half::rows(std::function<bool(Database&)> change) {
    Half half;
    half.rows_ = std::move(change);
    return half;
}

Half Half::keys(std::function<bool()> write) {
    Half half;
    half.keys_ = std::move(write);
    return half;
}

bool outsideOpenWrites() {
    return check(!Database::sharedDB()->inChange() && !settings::batchOpen(),
                 "a change of both files runs outside any open change or settings batch");
}

BothStored storeBoth(const Half& gain, const Half& cost) {
    if (!outsideOpenWrites()) return BothStored::Nothing;
    Tried gained(gain.rows_, gain.keys_);
    if (gained.written() == Written::Not) {
        logError("The gain of a change of both files was not stored, so nothing of it is");
        return BothStored::Nothing;
    }
    // A cost never follows a gain that a power cut may take away.
    if (gained.written() == Written::NotDurably) {
        if (gained.takeBack()) {
            logError("The gain of a change of both files may not outlast a power cut, so it is taken back");
            return BothStored::Nothing;
        }
        logError("The gain of a change of both files may not outlast a power cut; it is kept without its cost");
        return BothStored::GainNotDurable;
    }
    if (Tried(cost.rows_, cost.keys_).written() != Written::Not) return BothStored::Settled;
    if (gained.takeBack()) {
        logError("The cost of a change of both files could not be stored, so its gain is taken back");
        return BothStored::Nothing;
    }
    logError("The cost of a change of both files could not be stored; its gain is kept without it");
    return BothStored::CostNotStored;
}

}  // namespace qv
