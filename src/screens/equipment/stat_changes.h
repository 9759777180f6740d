// What an item or a set bonus does to a hero's five figures, as the equipment screen reports it.
#pragma once

#include <array>

#include "data/items.h"

namespace qv {

enum class Trend { None, Up, Down };

struct StatChange {
    Trend trend = Trend::None;
    int amount = 0;  // Never negative.

    int signedAmount() const { return trend == Trend::Down ? -amount : amount; }
};

// The four stats in the order of kStats, then OverAll.
inline constexpr int kOverAllRow = kStats.size();
inline constexpr int kStatRowCount = kOverAllRow + 1;
using StatChanges = std::array<StatChange, kStatRowCount>;

std::array<float, kStatRowCount> figuresOf(const DataHero& hero);

// Putting `picked` on in place of `worn` (the placeholder for an empty slot), or taking it off if the two are the same.
// Set bonuses are not counted.
StatChanges previewChanges(const ItemTypeInfo& type, const DataItem& picked, const DataItem& worn);
StatChanges bonusChanges(const DataBonus& bonus, Trend trend);

}  // namespace qv
