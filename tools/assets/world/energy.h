// How energy looks: a white core, a coloured body and a soft edge, with an ornament that tells the styles apart.
#pragma once

#include <functional>

#include "core/noise.h"
#include "world/cel.h"

namespace qv::art::world {

struct Hue {
    Color core, light, body, edge;
};

constexpr Hue hue(std::uint32_t light, std::uint32_t body, std::uint32_t edge, std::uint32_t core = 0xffffff) {
    return {rgb(core), rgb(light), rgb(body), rgb(edge)};
}

constexpr Hue kAzure = hue(0xb4f4ff, 0x38bdff, 0x1c62f0);
constexpr Hue kAmber = hue(0xfff7a8, 0xffcf2e, 0xff8a12);
constexpr Hue kViolet = hue(0xecc8ff, 0xb362ff, 0x6d24e0);
constexpr Hue kJade = hue(0xc6ffe9, 0x2fe8b4, 0x08998e);
constexpr Hue kFlame = hue(0xffe476, 0xff8426, 0xe22a16);
constexpr Hue kLime = hue(0xf1ffae, 0x94ee2c, 0x25a82c);
constexpr Hue kRose = hue(0xffd2ee, 0xff62bd, 0xd4188c);
constexpr Hue kCrimson = hue(0xffb4a8, 0xff3448, 0x9c0a34);
constexpr Hue kFrost = hue(0xeafcff, 0xa5e4ff, 0x6a9cf5);
constexpr Hue kCobalt = hue(0x9db8ff, 0x4a56ff, 0x2a14b4);
constexpr Hue kDawn = hue(0xfff3c0, 0xffb870, 0xff4f9a);
constexpr Hue kVoid = hue(0x34106a, 0xc94dff, 0x7a1fe6, 0x0d0520);

enum class Ornament { Streaks, Rings, Spiral, Bolts, Flames, Shards, Stars };

struct EnergyStyle {
    Hue hue;
    Ornament ornament;
};

// How far out a point is: 0 in the heart, 1 at the edge of the body, kGlowReach where the glow ends.
// It is given points measured from the middle of the canvas.
using Field = std::function<double(Point)>;
constexpr double kGlowReach = 1.45;

Canvas burn(int width, int height, const Hue& hue, const Field& field);
// Between -1 and 1 around the origin, with about `count` bumps.
double ripple(int seed, Point point, int count);
// A thin bright line with a coloured edge.
void filament(Canvas& canvas, const Path& line, const Hue& hue, double width);
Path lightning(Point from, Point to, double jitter, Random& random);

// A ball that fills a square of `size`.
Canvas energyBall(int size, const EnergyStyle& style, int frame);
// The pieces of a beam that points right. Bodies may overlap by any amount and still join without a seam.
Canvas beamRoot(const EnergyStyle& style, int frame);
Canvas beamBody(const EnergyStyle& style, int frame);
Canvas beamFront(const EnergyStyle& style, int frame);
// The flames around a fighter, hollow in the middle. They rise once round as `phase` goes from 0 to 1.
Canvas aura(const Hue& hue, double phase);

}  // namespace qv::art::world
