// Eyes, brows, nose and mouth.
#pragma once

#include "fighters/cel.h"
#include "fighters/pose.h"

namespace qv::art::figure {

// The lights that burn in the slit of a helm or a mask are drawn over all headgear; a living face lies under it.
bool hasBurningEyes(const Look& look);

void addFace(Cel& cel, const Look& look, const Frame& head, Mood mood);

}  // namespace qv::art::figure
