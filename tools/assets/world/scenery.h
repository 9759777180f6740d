// What stages are made of: a palette, and the props, skies and grounds that are painted with it.
#pragma once

#include "core/noise.h"
#include "world/cel.h"

namespace qv::art::world {

// A stage repeats every kStageRepeat pixels. Fighters stand at about y = 568.
constexpr int kStageWidth = 1334, kStageHeight = 660, kStageRepeat = 1136;
constexpr double kHorizon = 478;

struct Palette {
    Color zenith, sky, haze, ink;
    Tone cloud, rock, turf, leaves, stone, crystal;
    Color stream;  // Water, or lava.
};

// Draws one thing on the origin, about 100 high, a little different each time.
using Prop = void (*)(Canvas& canvas, const Palette& palette, Random& random);

// In the sky. These lie around the origin.
void sun(Canvas& canvas, const Palette& palette, Random& random);
void moon(Canvas& canvas, const Palette& palette, Random& random);
void ringedPlanet(Canvas& canvas, const Palette& palette, Random& random);
void aurora(Canvas& canvas, const Palette& palette, Random& random);
void cloud(Canvas& canvas, const Palette& palette, Random& random);
void wisp(Canvas& canvas, const Palette& palette, Random& random);
void flock(Canvas& canvas, const Palette& palette, Random& random);

// An island hangs below the origin, and other props can stand on it.
void island(Canvas& canvas, const Palette& palette, Random& random);
void fallsIsland(Canvas& canvas, const Palette& palette, Random& random);
void peak(Canvas& canvas, const Palette& palette, Random& random);
void snowPeak(Canvas& canvas, const Palette& palette, Random& random);
void volcano(Canvas& canvas, const Palette& palette, Random& random);
void mesa(Canvas& canvas, const Palette& palette, Random& random);
void boulder(Canvas& canvas, const Palette& palette, Random& random);
void crystals(Canvas& canvas, const Palette& palette, Random& random);
void tree(Canvas& canvas, const Palette& palette, Random& random);
void bush(Canvas& canvas, const Palette& palette, Random& random);
void pine(Canvas& canvas, const Palette& palette, Random& random);
void mushroom(Canvas& canvas, const Palette& palette, Random& random);
void agave(Canvas& canvas, const Palette& palette, Random& random);
void pillar(Canvas& canvas, const Palette& palette, Random& random);
void brokenPillar(Canvas& canvas, const Palette& palette, Random& random);
void ringGate(Canvas& canvas, const Palette& palette, Random& random);
void temple(Canvas& canvas, const Palette& palette, Random& random);

// Details scattered over one repeat of the ground, from x = 0.
void grass(Canvas& canvas, const Palette& palette, Random& random);
void drifts(Canvas& canvas, const Palette& palette, Random& random);
void flagstones(Canvas& canvas, const Palette& palette, Random& random);
void fissures(Canvas& canvas, const Palette& palette, Random& random);

}  // namespace qv::art::world
