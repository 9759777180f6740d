// What buying and swapping do to the save. The goods are stored first, and paid for only once they are durable.
#pragma once

#include <optional>

#include "screens/shop/goods.h"

namespace qv {

// Anything but Done has changed nothing.
enum class Sale {
    Done,  // The goods are had; their price is taken, unless it could not follow them (the balance shows it).
    CannotAfford,
    SoldOut,
    NotStored,  // The goods or the price could not be stored.
    Unread,     // What the sale depends on could not be read.
};

struct Purchase {
    Sale sale;
    std::optional<DataItem> item;  // What was bought, or what was in the box.
};

// Fails for an offer that is sold out.
[[nodiscard]] Purchase buy(const Offer& offer);

// Nothing if they cannot be read.
std::optional<ShardCounts> storedShards();
[[nodiscard]] Sale swapShards(const ShardSwap& swap);

}  // namespace qv
