// What the shop's detail panel says about goods: a picture and three rows.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "screens/shop/goods.h"

namespace qv {

struct DetailRow {
    std::string caption;
    std::string value;
    const char* font = nullptr;  // Of the value. Without one it keeps the font that it has.
    float valueX = 0;
    // Only the packs place the captions; every other detail leaves them where the last one put them.
    std::optional<float> captionX;
    std::optional<Currency> icon;
};

using DetailRows = std::array<DetailRow, 3>;

struct GoodsDetail {
    std::string picture;
    DetailRows rows;
};

// Green for gems, gold for honors.
const char* priceFont(Currency currency);

GoodsDetail describe(const Offer& offer);
GoodsDetail describe(const ShardSwap& swap);

}  // namespace qv
