// Paying for goods that are stored in "db.db" with a balance that is kept in settings.xml, and selling them for one.
// Each is a change of both files (data/both_files.h): what the player gains is made durable first, and what it costs
// follows only then. A purchase stores its goods and then takes the price; a sale pays its reward and then gives up the
// goods. A kill or a power cut between the two leaves at worst the gain without its cost, never the cost without its
// gain. A cost that cannot be stored, or a gain that may not outlast a power cut, takes the gain back where it can;
// where it cannot, the gain stays without its cost, and the screen shows what is stored.
// None of these runs inside a settings::Batch or a transaction: there each is refused, and stores nothing.
#pragma once

#include <functional>

#include "data/wallet.h"

namespace qv {

class Database;

enum class Payment {
    Done,
    TooPoor,            // Or a negative price.
    NotStored,          // Nothing has changed: the gain could not be stored, or it was taken back.
    GoodsWithoutPrice,  // The player's gain is stored without its cost: the goods without their price, or a sale's
                        // reward with its goods kept.
};

// Whether the player has what was paid for (or, for a sale, the reward): what a screen shows as had.
constexpr bool goodsStored(Payment payment) {
    return payment == Payment::Done || payment == Payment::GoodsWithoutPrice;
}

// `goods` stores what is bought and returns false if it cannot, which changes nothing.
[[nodiscard]] Payment payFor(Currency currency, int price, const std::function<bool(Database&)>& goods);
// Goods that are a balance too: both are written in one step.
[[nodiscard]] Payment payFor(Currency currency, int price, Currency goods, int amount);

// The other way: `reward` is paid, and then `given` gives up what is sold. A deletion that cannot be stored takes the
// reward back where it can (NotStored), else the player keeps both (GoodsWithoutPrice).
[[nodiscard]] Payment sellFor(Currency currency, int reward, const std::function<bool(Database&)>& given);

}  // namespace qv
