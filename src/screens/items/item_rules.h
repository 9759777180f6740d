// What items sell for, and what a mix or an upgrade costs and how likely it is to succeed. All prices are in honors.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "data/items.h"
#include "data/numbers.h"

namespace qv {

// The player is shown a rosier figure than the roll gives.
struct Chance {
    int rollRange;  // A success is a 0 drawn from 0 to this.
    const char* shown;
};

inline int sellPrice(const DataItem& item) {
    constexpr int kPerStar[] = {20, 30, 20, 10, 15, 12};  // By ItemKind.
    const ItemTypeInfo* type = findItemType(item.ItemType);
    return type ? cappedInt(std::int64_t{kPerStar[static_cast<int>(type->kind)]} * item.ItemStar) : 0;
}

inline int sellPrice(const std::vector<DataItem>& items) {
    std::int64_t total = 0;
    for (const DataItem& item : items)
        total += sellPrice(item);
    return cappedInt(total);
}

inline constexpr int kMixInputs = 5;

struct MixRecipe {
    int star;  // Of the inputs.
    int cost;
    Chance chance;

    constexpr int resultStar() const { return star + 1; }
};

inline constexpr std::array<MixRecipe, 4> kMixRecipes{{
    {1, 200, {1, "75%"}},
    {2, 300, {2, "50%"}},
    {3, 400, {3, "35%"}},
    {4, 500, {5, "20%"}},
}};

constexpr int upgradeCost(int mainStar) {
    return cappedInt(std::int64_t{200} * mainStar);
}

constexpr Chance upgradeChance(int mainStar, int materialStar) {
    constexpr Chance kByStarsShort[] = {{1, "75%"}, {4, "30%"}, {6, "20%"}, {10, "10%"}, {20, "5%"}};
    if (materialStar > mainStar) return {0, "100%"};
    if (mainStar >= 7) return {1000, "???%"};
    if (mainStar == 6) return {100, "1%"};
    if (mainStar == 5 && materialStar == 5) return {3, "50%"};
    if (mainStar == 4 && materialStar == 4) return {2, "60%"};
    return kByStarsShort[std::min<std::int64_t>(std::int64_t{mainStar} - materialStar, 4)];
}

}  // namespace qv
