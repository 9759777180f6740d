// A change of both files of the save: what the player gains, and what it costs, each a change of "db.db" or a write of
// settings.xml. The gain is stored first, and the cost follows only a gain that is durable, so that a kill, a power cut
// or a failing disk between the two leaves at worst the gain without its cost, never the cost without its gain:
//
//     storeBoth(Half::rows([&](Database&) { return grantHero(name); }),
//               Half::keys([&] { return Wallet::spend(Currency::Gems, price); }));
//
// A gain that is not durable, or whose cost cannot be stored, is taken back where it can be; where it cannot, it stays
// without its cost. The failures are noted as any failed write (engine/disk.h). Neither half may run inside an open
// change or settings batch, since each must reach its file at once: the step refuses to run there.
#pragma once

#include <functional>

namespace qv {

class Database;

enum class BothStored {
    Settled,         // The gain, with its cost (which may not outlast a power cut, and is told so).
    Nothing,         // Nothing has changed: the gain was not stored, or it was taken back.
    GainNotDurable,  // The gain alone: it may not outlast a power cut, so no cost followed it, and it could not be
                     // taken back.
    CostNotStored,   // The gain alone: its cost could not be stored, and the gain could not be taken back.
};

// One half of a change of both files.
class Half {
public:
    // Rows of "db.db", stored in one transaction that is recorded, so that it can be undone. `change` returns false
    // if it cannot be made, which stores nothing of it.
    static Half rows(std::function<bool(Database&)> change);
    // Keys of settings.xml, collected in one settings::Batch and written together, so that they can be written back.
    // `write` returns false where what it writes is not there (a price beyond the balance): what of it was written is
    // then written back, and the half counts as not stored, unless that cannot be done; then it counts as what the
    // file holds.
    static Half keys(std::function<bool()> write);

private:
    friend BothStored storeBoth(const Half& gain, const Half& cost);
    std::function<bool(Database&)> rows_;
    std::function<bool()> keys_;
};

// Whether the gain is stored.
constexpr bool gainStored(BothStored stored) {
    return stored != BothStored::Nothing;
}

// Whether a step that must reach each file at once may run now: no change and no settings batch is open. Where one
// is, a fault is reported.
[[nodiscard]] bool outsideOpenWrites();

// Stores the gain and then the cost, as above. Refused (nothing runs, and a fault is reported) inside an open change or
// settings batch.
[[nodiscard]] BothStored storeBoth(const Half& gain, const Half& cost);

}  // namespace qv
