// A figure as a stack of flat cut-outs, and the inking and cel shading that make it look solid.
#pragma once

#include <vector>

#include "core/canvas.h"

namespace qv::art::figure {

enum class Finish {
    Matte,
    Gloss,
    Glow,  // energy: a bright heart and a soft edge, no shadow
    Flat,  // small details: no outline, no shading
};

struct Patch {
    Path shape;
    Color color;
};

struct Cutout {
    Path shape;
    Color color;
    Finish finish = Finish::Matte;
    double depth = 4;  // the width of its shadow side
    std::vector<Patch> patches;
    std::vector<Path> seams;
};

// From back to front.
using Cel = std::vector<Cutout>;

// The canvas must have y pointing up and nothing under the figure, which casts shadows on whatever is there.
void paintCel(Canvas& canvas, const Cel& cel, Color rimLight, double ink);

}  // namespace qv::art::figure
