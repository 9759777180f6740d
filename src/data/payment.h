// Paying for goods that are stored in "db.db" with a balance that is kept in settings.xml: the goods are stored first,
// in one transaction, and then the price is taken. A kill between the two leaves the goods without their price, never
// the price without its goods; a price that cannot be written undoes the goods, so the player keeps both as they were.
// A sale goes the same way round: the goods are given up first, and then the reward is paid.
// The balance must reach the file at once, so none of these runs inside a settings::Batch or a transaction.
#pragma once

#include <functional>

#include "data/wallet.h"

namespace qv {

class Database;

enum class Payment {
    Done,
    TooPoor,    // Or a negative price.
    NotStored,  // The goods or the price could not be stored; nothing has changed.
};

// `goods` stores what is bought and returns false if it cannot, which changes nothing.
[[nodiscard]] Payment payFor(Currency currency, int price, const std::function<bool(Database&)>& goods);
// Goods that are a balance too: both are written in one step.
[[nodiscard]] Payment payFor(Currency currency, int price, Currency goods, int amount);

// The other way: `given` stores what is handed over, and then `reward` is paid. False if either cannot be stored: a
// reward that cannot be written undoes `given`, so that the player keeps the goods. A kill between the two leaves the
// goods given up unpaid, never a reward for goods that are kept.
[[nodiscard]] bool sellFor(Currency currency, int reward, const std::function<bool(Database&)>& given);

}  // namespace qv
