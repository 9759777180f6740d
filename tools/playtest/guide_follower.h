// A new player who does what the first-run guide shows.
#pragma once

#include "playtest/rig.h"

namespace qv::playtest {

// Whether the guide is still to be followed.
bool isGuided();

// Taps the live button under the guide's hand, one after another, until the guide ends or `mostTaps` are made, and
// gives the number of taps. Where the hand offers nothing (a message is in the way, or the lesson has only one button
// left) it answers that. Throws a Mismatch when no way on shows for 25 s.
int followGuide(Rig& rig, int mostTaps);

}  // namespace qv::playtest
