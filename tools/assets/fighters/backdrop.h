// What portraits and cards have behind and around their fighters.
#pragma once

#include <functional>

#include "core/canvas.h"

namespace qv::art::figure {

// A burst of rays and sparks in the fighter's colour, dark towards the edges.
void drawBurst(Canvas& canvas, Point middle, Color energy);

// Draws `content` inside a gold frame with cut corners that fills the canvas.
void drawFramed(Canvas& canvas, double cut, double edge, const std::function<void()>& content);

// Draws on a layer of its own, which is given a halo.
void drawHaloed(Canvas& canvas, Color halo, const std::function<void(Canvas&)>& content);

}  // namespace qv::art::figure
