// The outlines of muscled limbs, and of sleeves and boots that follow them.
#pragma once

#include "fighters/skeleton.h"
#include "fighters/wardrobe.h"

namespace qv::art::figure {

// The stretch of the limb that the tube covers, `girth` times as thick as the athlete's.
Path limbOutline(const Joints& joints, const Tube& tube, double girth);

// The coordinates of one bone: x runs along it, `length` being its standard length.
Frame boneFrame(Point from, Point to, double length, double girth);

}  // namespace qv::art::figure
