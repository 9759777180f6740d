// The square plate under every item, shop good and skill icon.
#pragma once

#include <functional>

#include "world/cel.h"

namespace qv::art::world {

constexpr int kItemSize = 180;

// Fills the canvas: a lit field with `rays` rays, then whatever `subject` draws, then the rim.
// The subject has a canvas of its own, on which the plate runs from -50 to 50 upwards (and further across, on a wide
// canvas), and casts a shadow.
void plate(Canvas& canvas, const Tone& field, const Tone& rim, int rays, const std::function<void(Canvas&)>& subject);

}  // namespace qv::art::world
