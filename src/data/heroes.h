// The sixteen heroes that a player can own.
#pragma once

#include <optional>
#include <string_view>

#include "data/records.h"

namespace qv {

// The hero's row in a new save: its own stats before any points or items. Nothing for any other name.
std::optional<DataHero> firstRunHero(std::string_view name);

inline bool isHeroName(std::string_view name) {
    return firstRunHero(name).has_value();
}

}  // namespace qv
