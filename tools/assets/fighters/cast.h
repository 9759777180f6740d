// Everybody who can appear in a battle.
#pragma once

#include <span>
#include <string_view>

#include "fighters/look.h"

namespace qv::art::figure {

// One sheet of frames, and the fighter ids that are shown with it.
struct Role {
    std::string_view sheet;
    std::string_view prefix;
    std::vector<std::string_view> ids;
    Look look;
};

// Each fighter holds a charging beam at its hand point in the game's table (src/battle/fighter/beam_rows.h).
std::span<const Role> cast();

const Look& lookOf(std::string_view id);

}  // namespace qv::art::figure
