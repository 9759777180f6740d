// The trail that a fist or a foot leaves on a contact frame.
#pragma once

#include "core/canvas.h"
#include "fighters/skeleton.h"

namespace qv::art::figure {

// In the skeleton's coordinates.
void drawSmear(Canvas& canvas, const Skeleton& bones, Smear smear, Color energy);

// The curved shield before a guard's leading forearm.
void drawWard(Canvas& canvas, const Skeleton& bones, Color energy);

}  // namespace qv::art::figure
