#include "data/payment.h"

#include "data/database.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace qv {
namespace {

// Stores `change` and then writes the balance by `settle`; a balance that cannot be written undoes the change. Should
// even the undo fail, the change stays without its balance.
bool storeThenSettle(const std::function<bool(Database&)>& change, const std::function<bool()>& settle,
                     const char* undoing) {
    const Connection db;
    const std::optional<std::string> stored = db->transactRecorded(change);
    if (!stored) return false;
    if (settle()) return true;
    logError("{}", undoing);
    db->undo(*stored);
    return false;
}

}  // namespace

Payment payFor(Currency currency, int price, const std::function<bool(Database&)>& goods) {
    if (price < 0 || !Wallet::canAfford(currency, price)) return Payment::TooPoor;
    const bool paid = storeThenSettle(
        goods, [&] { return Wallet::spend(currency, price); },
        "The price could not be stored, so the goods are given back");
    return paid ? Payment::Done : Payment::NotStored;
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
    return reward >= 0 && storeThenSettle(
                              given, [&] { return Wallet::add(currency, reward); },
                              "The reward could not be stored, so the goods are taken back");
}

}  // namespace qv
