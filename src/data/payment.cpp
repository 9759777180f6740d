#include "data/payment.h"

#include "data/database.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace qv {

Payment payFor(Currency currency, int price, const std::function<bool(Database&)>& goods) {
    if (price < 0 || !Wallet::canAfford(currency, price)) return Payment::TooPoor;
    const Connection db;
    const std::optional<std::string> stored = db->transactRecorded(goods);
    if (!stored) return Payment::NotStored;
    if (Wallet::spend(currency, price)) return Payment::Done;
    logError("The price could not be stored, so the goods are given back");
    // Should even the undo fail, the player keeps the goods without their price.
    db->undo(*stored);
    return Payment::NotStored;
}

Payment payFor(Currency currency, int price, Currency goods, int amount) {
    if (price < 0 || amount < 0 || !Wallet::canAfford(currency, price)) return Payment::TooPoor;
    settings::Batch together;
    Wallet::add(goods, amount);
    Wallet::add(currency, -price);
    if (together.commit()) return Payment::Done;
    logError("The price could not be stored, so the goods are given back");
    return Payment::NotStored;
}

bool sellFor(Currency currency, int reward, const std::function<bool(Database&)>& given) {
    if (reward < 0) return false;
    if (!Wallet::add(currency, reward)) return false;
    if (transact(given)) return true;
    Wallet::add(currency, -reward);
    return false;
}

}  // namespace qv
