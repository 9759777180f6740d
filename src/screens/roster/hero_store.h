// What the roster and the stat screen write to a hero's row. Each call is one transaction, and fails for a hero that
// has no row.
#pragma once

#include <string_view>

#include "data/records.h"

namespace qv {

// Marks the hero as owned.
[[nodiscard]] bool grantHero(std::string_view name);
// Stores the star, the five stats with their fractions, and the six slots.
[[nodiscard]] bool UpdateDataHero(const DataHero& hero);
// Frees what the hero wears and gives it the star and stats of a new save. Its ownership and record of fights stay.
[[nodiscard]] bool ResetCharacter(const DataHero& hero);

}  // namespace qv
