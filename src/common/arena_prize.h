// What beating an arena opponent is worth, as the ladder announces it and the result screen pays it.
#pragma once

#include <vector>

#include "data/numbers.h"
#include "data/records.h"

namespace qv {

inline int opponentsOfRank(const std::vector<DataArenaMap>& ladder, int stars) {
    return static_cast<int>(std::ranges::count(ladder, stars, &DataArenaMap::MapsStar));
}

// A hundred a star, and ten more for each other opponent of that star on the ladder. `ofSameRank` counts this one.
constexpr int arenaHonors(int stars, int ofSameRank) {
    return cappedInt(std::int64_t{100} * stars + std::int64_t{10} * std::max(ofSameRank - 1, 0));
}

inline int arenaHonors(const DataArenaMap& opponent, const std::vector<DataArenaMap>& ladder) {
    return arenaHonors(opponent.MapsStar, opponentsOfRank(ladder, opponent.MapsStar));
}

// `place` is the opponent's ID.
constexpr int arenaPoints(int place) {
    return cappedInt(std::int64_t{place} + 5);
}

}  // namespace qv
