// How the arena's next opponent is made. `ladder` is the opponents drawn so far in this run, oldest first.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "data/records.h"

namespace qv {

// Those of the 58 names that are still to be drawn.
std::vector<std::string_view> DataName(const std::vector<DataArenaMap>& ladder);

// Always stronger than the opponent before it and than the player's hero. Nothing when no name is left.
std::optional<DataArenaMap> drawOpponent(const std::vector<DataArenaMap>& ladder, const std::vector<DataHero>& heroes,
                                         std::string_view chosenHero);

}  // namespace qv
