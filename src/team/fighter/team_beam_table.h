// The look of each team fighter's three skills, and where its hands are while it charges a beam.
#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace qv {

// Points are in design units, for a fighter that faces right.
struct TeamBeams {
    std::string_view id;
    std::array<int, 3> styles;  // By skill.
    Vec2 hand;                  // From the fighter.
    Vec2 release{160, 20};      // From the hand: where the charge ball moves when the charge is over.
};

const TeamBeams& teamBeamsOf(std::string_view formId);

}  // namespace qv
