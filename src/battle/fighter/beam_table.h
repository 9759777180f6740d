// The look of each fighter's three skills, and where its hands are while it charges a beam, as the two battles use
// them. Both read the one table of beam_rows.h.
#pragma once

#include <array>
#include <string_view>

#include "engine/geometry.h"

namespace qv {

struct KameStyles {
    int kame1;
    int kame2;
    int kame12;
};

// A one-against-one fighter's. Points are in battle units, for a fighter that faces right.
struct FighterBeams {
    std::string_view id;
    KameStyles styles;
    Vec2 hand;     // From the fighter.
    Vec2 release;  // From the hand: where the charge ball moves when the charge is over.
};

// A team fighter's. Points are in design units, for a fighter that faces right.
struct TeamBeams {
    std::string_view id;
    std::array<int, 3> styles;  // By skill.
    Vec2 hand;                  // From the fighter.
    Vec2 release;               // From the hand: where the charge ball moves when the charge is over.
};

const FighterBeams& HeroKameStyle(std::string_view formId);

const TeamBeams& teamBeamsOf(std::string_view formId);

}  // namespace qv
