// The look of each one-against-one fighter's three skills, and where its hands are while it charges a beam.
#pragma once

#include <string_view>

#include "engine/geometry.h"

namespace qv {

struct KameStyles {
    int kame1;
    int kame2;
    int kame12;
};

// Points are in battle units, for a fighter that faces right.
struct FighterBeams {
    std::string_view id;
    KameStyles styles;
    Vec2 hand;              // From the fighter.
    Vec2 release{160, 18};  // From the hand: where the charge ball moves when the charge is over.
};

const FighterBeams& HeroKameStyle(std::string_view formId);

}  // namespace qv
