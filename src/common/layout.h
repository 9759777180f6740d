// Everything is laid out for a screen of 1334 x 768 and stretched to the real one. A design unit is a pixel of that
// screen; places count from its centre, y up.
#pragma once

#include "engine/geometry.h"

namespace qv::layout {

inline constexpr Size kDesignSize{1334, 768};
// Design units to a battle unit.
inline constexpr float kBattleZoom = 2.5f;

// Pixels to a design unit, across and up.
Vec2 factors();
// The same for fighters and the battle's HUD, whose units are 2.5 times as large.
Vec2 battleFactors();

// A size, an offset or a scale in design units, as the screen has it.
Vec2 scaled(Vec2 design);
Vec2 scaled(float both);
// The point of the screen that lies `offset` from the centre.
Vec2 at(Vec2 offset);

}  // namespace qv::layout
