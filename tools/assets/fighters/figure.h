// Puts a look on a pose and draws the result.
#pragma once

#include "core/canvas.h"
#include "fighters/pose.h"

namespace qv::art::figure {

// Draws the fighter with the ground between its feet at `feet`. A negative zoom turns it to face left.
void drawFigure(Canvas& canvas, const Look& look, const Pose& pose, Point feet, double zoom = 1);

// The same, placed by the middle of the head and enlarged so that every build's head has the same size.
void drawBust(Canvas& canvas, const Look& look, const Pose& pose, Point head, double zoom);

}  // namespace qv::art::figure
