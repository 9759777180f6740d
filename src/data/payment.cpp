/*
 * Turns a purchase or a sale into one change with two halves, the gain and the cost. Goods kept as
 * rows go through storeBoth with the gain as its first half, and paymentOf translates the outcome.
 * Goods that are a balance need only the settings, so one batch holds both changes.
 */
#include "data/payment.h"

#include "data/both_files.h"
#include "data/database.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace qv {
namespace {

Payment paymentOf(BothStored stored) {
    switch (stored) {
        case BothStored::Settled: return Payment::Done;
        case BothStored::Nothing: break;
        case BothStored::GainNotDurable:
        case BothStored::CostNotStored: return Payment::GoodsWithoutPrice;
    }
    return Payment::NotStored;
}

}  // namespace

Payment payFor(Currency currency, int price, const std::function<bool(Database&)>& goods) {
    // Checked before anything is stored, so a refusal leaves nothing to undo.
    if (price < 0 || !Wallet::canAfford(currency, price)) return Payment::TooPoor;
    return paymentOf(storeBoth(Half::rows(goods), Half::keys([&] { return Wallet::spend(currency, price); })));
}

Payment payFor(Currency currency, int price, Currency goods, int amount) {
    if (price < 0 || amount < 0 || !Wallet::canAfford(currency, price)) return Payment::TooPoor;
    // Inside an open batch the two would only be collected, and a batch that is not written takes both back.
    if (!outsideOpenWrites()) return Payment::NotStored;
    settings::Batch together;
    Wallet::add(goods, amount);
    // The price is not negative here, so its negation cannot overflow, as that of INT_MIN would.
    Wallet::add(currency, -price);
    if (together.commit()) return Payment::Done;
    logError("The price could not be stored, so the goods are given back");
    return Payment::NotStored;
}

Payment sellFor(Currency currency, int reward, const std::function<bool(Database&)>& given) {
    if (reward < 0) return Payment::TooPoor;
    return paymentOf(storeBoth(Half::keys([&] { return Wallet::add(currency, reward); }), Half::rows(given)));
}

}  // namespace qv
