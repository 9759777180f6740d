// The trail that a fist or a foot leaves on a contact frame.
#pragma once

#include "core/canvas.h"
#include "fighters/skeleton.h"

namespace qv::art::figure {

// In the skeleton's coordinates.
void drawSmear(Canvas& canvas, const Skeleton& bones, Smear smear, Color energy);

// The shield of a guard or the sparks of a power-up.
void drawFlare(Canvas& canvas, const Skeleton& bones, Flare flare, Color energy);

}  // namespace qv::art::figure
