// The battle's layout vocabulary. Its unit is 2.5 design units, so the screen is about 534 units wide and 307 high.
#pragma once

#include "common/layout.h"
#include "engine/director.h"

namespace qv {

// Where a control is put to take it away: a touch can never reach it there.
inline constexpr Vec2 kOffScreen{-10000, -10000};

// A place, an offset or a scale in battle units, as the screen has it.
inline Vec2 units(float x, float y) {
    const Vec2 factors = layout::battleFactors();
    return {x * factors.x, y * factors.y};
}
inline Vec2 units(float both) {
    return units(both, both);
}

inline Vec2 unitsFromCentre(float x, float y) {
    return director().visibleCentre() + units(x, y);
}
// x counts from the middle of the screen, y from its lower edge.
inline Vec2 unitsFromBottomCentre(float x, float y) {
    return Vec2{director().visibleCentre().x, 0} + units(x, y);
}

}  // namespace qv
