// What beating an arena opponent is worth, as the ladder announces it and the result screen pays it.
#pragma once

#include <vector>

#include "data/records.h"

namespace qv {

// A hundred a star, and ten more for each other opponent of that star on the ladder.
inline int arenaHonors(const DataArenaMap& opponent, const std::vector<DataArenaMap>& ladder) {
    const auto ofSameRank = static_cast<int>(std::ranges::count(ladder, opponent.MapsStar, &DataArenaMap::MapsStar));
    return 100 * opponent.MapsStar + 10 * std::max(ofSameRank - 1, 0);
}

// `place` is the opponent's ID.
constexpr int arenaPoints(int place) {
    return place + 5;
}

}  // namespace qv
