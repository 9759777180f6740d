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

// Whether two sheets are forms of one fighter, which share a voice.
bool sameFighter(std::string_view sheet, std::string_view other);

// Refuses a cast in which two sheets cannot be told apart at a glance: looks of one bulk that differ only in colour
// or, for sheets of two fighters, in fewer than three of the pieces that make their outline.
void checkCast(std::span<const Role> roles);

}  // namespace qv::art::figure
