// The six stages and the two menu landscapes, as lists of props from the back to the front.
#pragma once

#include <vector>

#include "world/scenery.h"

namespace qv::art::world {

// `x` and `y` say where the prop's own origin goes. Standing props have their feet at y = 0 and
// rise into negative y, so a peak, whose tip is at -100, placed at 480 with scale 1.9 reaches up
// to about 290.
struct Placement {
    Prop prop;
    double x, y, scale;
};

// Filled by position, so the colours in each initialiser have to follow the order of Palette's
// fields, and the two counts come before the ground. Swapping two tones would still compile and
// merely recolour the wrong props.
struct Place {
    Palette palette;
    int stars;  // In the sky.
    int motes;  // In the air: pollen, embers or snow.
    // A bare prop, without the position and scale that the listed ones carry.
    Prop ground;
    // Within a list too, later entries cover earlier ones, so an island must come before what
    // stands on it. A rider's y is a little less than its island's: the turf peaks 7 units above
    // the island's origin, so at scale 0.55 it rises almost 4, and the meadow's temple at 168 on
    // an island at 170 has its feet just inside the turf. Its x should stay within about 85 times
    // the island's scale. In the near lists the feet lie between 486 and 500.
    std::vector<Placement> heavens, far, middle, near;
};

// clang-format off
inline const Place kMeadow{
    {rgb(0x1f78e0), rgb(0x62c0f7), rgb(0xd5f4fb), rgb(0x1d2b45), tone(0xffffff, 0xe2f1ff, 0xa9cdf3),
     tone(0xe3bb8a, 0xad7d5e, 0x6f4f55), tone(0xc4ec6a, 0x7cc94a, 0x3d9450), tone(0xb2ea62, 0x45b254, 0x1f7354),
     tone(0xfffbea, 0xdad3c2, 0x9794a6), tone(0xffe0f6, 0xff86cf, 0xb8459f), rgb(0x6fdcff)},
    0, 14, grass,
    {{sun, 250, 95, 0.7}, {wisp, 560, 70, 1.2}, {wisp, 1040, 130, 0.9}, {cloud, 130, 480, 2.2}, {cloud, 700, 480, 1.9}, {cloud, 960, 300, 0.7}},
    {{peak, 330, 480, 1.9}, {peak, 60, 480, 1.2}, {peak, 900, 480, 1.6}, {peak, 620, 480, 1}, {island, 620, 170, 0.55},
     {temple, 620, 168, 0.5}, {island, 90, 200, 0.4}, {tree, 90, 199, 0.4}, {flock, 700, 110, 0.9}},
    {{fallsIsland, 880, 190, 1.35}, {tree, 830, 186, 0.95}, {crystals, 950, 186, 0.5}, {bush, 880, 184, 0.5},
     {fallsIsland, 410, 245, 0.8}, {ringGate, 400, 242, 0.7}, {tree, 250, 462, 0.7}, {tree, 300, 466, 0.55},
     {tree, 690, 464, 0.6}, {bush, 740, 468, 0.7}, {brokenPillar, 530, 466, 0.8}, {tree, 1010, 466, 0.65}},
    {{tree, 90, 494, 2.1}, {bush, 160, 494, 0.9}, {boulder, 400, 492, 0.36}, {bush, 440, 492, 0.55}, {pillar, 800, 492, 1.25},
     {brokenPillar, 905, 494, 1.2}, {bush, 850, 496, 0.7}, {crystals, 620, 490, 0.45}}};

// The ring gate at 840 stands on a mesa, not on the ground: the mesa's feet are at 476 and its top
// is 100 units up, which at scale 1.75 puts it at 301, and the gate is set 3 lower at 304. Moving
// or resizing that mesa means working out the gate's y again. The small island at 330 carries a
// broken pillar and crystals in the same way.
inline const Place kCanyon{
    {rgb(0x4a2a86), rgb(0xee6a78), rgb(0xffcf82), rgb(0x3a1a35), tone(0xfff0b4, 0xffa987, 0xc9608c),
     tone(0xffb46e, 0xcf653f, 0x803449), tone(0xffdd9a, 0xeeab62, 0xb96a4a), tone(0xb8e08a, 0x4f9e74, 0x2b5d5e),
     tone(0xffe9bd, 0xe3ae7c, 0x9f6562), tone(0xd6fff6, 0x3fe0d0, 0x188aa0), rgb(0xffdc96)},
    30, 16, drifts,
    {{ringedPlanet, 930, 110, 0.95}, {sun, 480, 335, 1.25}, {wisp, 420, 290, 1.5}, {wisp, 150, 140, 1.4}, {wisp, 660, 190, 1.2}, {wisp, 1000, 270, 1.3}},
    {{mesa, 250, 480, 1.5}, {mesa, 700, 480, 1.15}, {mesa, 1030, 480, 1.7}, {mesa, 560, 480, 0.6}, {island, 680, 110, 0.4}, {flock, 540, 220, 1}},
    {{mesa, 90, 476, 2.3}, {mesa, 840, 476, 1.75}, {ringGate, 840, 304, 0.8}, {fallsIsland, 330, 150, 0.75}, {brokenPillar, 305, 147, 0.7},
     {crystals, 350, 147, 0.35}, {brokenPillar, 440, 468, 0.7}, {brokenPillar, 610, 468, 0.55}},
    {{boulder, 210, 494, 0.65}, {agave, 285, 496, 0.55}, {pillar, 690, 492, 1.3}, {agave, 735, 494, 0.38}, {crystals, 990, 494, 0.85},
     {boulder, 1060, 494, 0.35}, {agave, 510, 490, 0.3}}};

// The crystals at 820 and the mushroom at 900 ride on the waterfall island at 850, whose turf
// reaches about 94 to either side at scale 1.1, so both fit. The pairs at 600 and at 70 work
// alike. Riders have to be moved together with their island.
inline const Place kCrystalGrove{
    {rgb(0x0d0a35), rgb(0x35228a), rgb(0x8d5fd6), rgb(0x120b30), tone(0xcdb2ff, 0x7d5cd0, 0x4a34a0),
     tone(0x8a7ad0, 0x4f4296, 0x2b2361), tone(0x62c4d0, 0x35719e, 0x223e78), tone(0xffb8f0, 0xe052c4, 0x86309e),
     tone(0xe3dcff, 0xa79ade, 0x62559f), tone(0xe0ffff, 0x52e6ff, 0x2478dc), rgb(0x6ff0ff)},
    240, 46, grass,
    {{moon, 330, 150, 1.55}, {wisp, 400, 200, 1.3}, {wisp, 900, 100, 1.1}, {cloud, 720, 480, 1.9}, {cloud, 100, 480, 1.6}},
    {{crystals, 560, 480, 2.5}, {peak, 220, 480, 1.5}, {peak, 900, 480, 1.3}, {crystals, 1090, 480, 1.8}, {island, 600, 110, 0.42}, {crystals, 600, 108, 0.4}},
    {{fallsIsland, 850, 200, 1.1}, {crystals, 820, 196, 0.9}, {mushroom, 900, 196, 0.5}, {island, 70, 230, 0.6}, {mushroom, 70, 228, 0.55},
     {mushroom, 330, 468, 1.1}, {mushroom, 395, 468, 0.65}, {ringGate, 700, 470, 1.2}},
    {{mushroom, 130, 494, 1.9}, {mushroom, 205, 496, 0.8}, {crystals, 490, 492, 0.7}, {crystals, 950, 496, 1.45}, {boulder, 820, 492, 0.3},
     {mushroom, 1050, 496, 0.5}}};

// The four clouds end the middle list so that they drift in front of the large island and its
// fall. The temple and both trees at 455 and 670 belong to that island; the trees are about 66 and
// 69 units from its middle once the scale of 1.6 is divided out, inside the 85 that the turf
// allows.
inline const Place kSkyTemple{
    {rgb(0x3f8fd8), rgb(0x9fd6e8), rgb(0xffeccd), rgb(0x35304f), tone(0xfffdf2, 0xffe3d6, 0xd3b4dc),
     tone(0xd9c6c0, 0x9c8aa0, 0x625a82), tone(0xfff4e0, 0xd9c8b8, 0xa08f9f), tone(0xffe3ee, 0xff9fc2, 0xc95f9a),
     tone(0xffffff, 0xf0e6d8, 0xaaa0bd), tone(0xfff8c4, 0xffc63a, 0xd8801e), rgb(0x8fe2ff)},
    0, 20, flagstones,
    {{sun, 900, 210, 0.8}, {wisp, 200, 80, 1.3}, {wisp, 780, 110, 1}, {cloud, 230, 480, 2.4}, {cloud, 800, 480, 1.9}},
    {{island, 190, 190, 0.55}, {temple, 190, 188, 0.55}, {fallsIsland, 990, 290, 0.5}, {tree, 985, 288, 0.45}, {flock, 830, 150, 0.9}},
    {{fallsIsland, 560, 250, 1.6}, {tree, 455, 245, 0.6}, {temple, 560, 244, 1.45}, {tree, 670, 245, 0.5}, {cloud, 90, 486, 1}, {cloud, 400, 490, 0.9},
     {cloud, 680, 486, 0.85}, {cloud, 930, 490, 1.05}},
    {{pillar, 60, 490, 2.1}, {pillar, 310, 486, 1.5}, {brokenPillar, 790, 488, 1.5}, {tree, 960, 488, 1.6}, {bush, 115, 490, 0.6}, {bush, 1010, 490, 0.55}}};

// The falls here run in the volcano's own lava colour, because both props paint with
// `palette.stream`. At scale 2.7 the crater opens near y = 251, and the smoke climbs to about y =
// 47 while it drifts some 190 to the right, so the sky there is best left free of other props.
inline const Place kCaldera{
    {rgb(0x1d0a24), rgb(0x7c1c35), rgb(0xf5703a), rgb(0x170818), tone(0xc9503c, 0x8a2c3a, 0x5c1c36),
     tone(0x94565a, 0x553044, 0x2d1830), tone(0x86545a, 0x543546, 0x2c1a2e), tone(0xffb04a, 0xd9482a, 0x7e1f30),
     tone(0xc79a90, 0x81606c, 0x483048), tone(0xffe0a0, 0xff6a30, 0xb81e32), rgb(0xff6a1c)},
    0, 70, fissures,
    {{cloud, 120, 480, 2.2}, {cloud, 900, 480, 1.9}, {wisp, 200, 110, 1.5}, {wisp, 980, 150, 1.2}},
    {{peak, 160, 480, 1.7}, {peak, 980, 480, 2}, {island, 1080, 130, 0.4}},
    {{volcano, 560, 478, 2.7}, {fallsIsland, 210, 170, 0.9}, {brokenPillar, 180, 167, 0.8}, {crystals, 235, 167, 0.4}, {fallsIsland, 930, 250, 0.55}, {peak, 40, 474, 0.8}},
    {{crystals, 110, 494, 1.15}, {boulder, 215, 494, 0.45}, {brokenPillar, 390, 490, 1.1}, {ringGate, 900, 494, 1.65}, {boulder, 720, 490, 0.3}, {boulder, 1010, 496, 0.4}}};

// The only place with snow peaks and pines. Neither has a snow colour of its own: the peaks borrow
// the cloud tone and the pines the turf tone, so both must stay pale here. Set in a place with
// green turf, the pines would carry green snow.
inline const Place kGlacier{
    {rgb(0x071a42), rgb(0x16558c), rgb(0x8ad6e6), rgb(0x10224a), tone(0xffffff, 0xd3ecff, 0x84a8dc),
     tone(0x8fb0da, 0x546fa8, 0x303f78), tone(0xffffff, 0xcbe4f8, 0x86a8dc), tone(0x6fd0b8, 0x24807f, 0x154a62),
     tone(0xeef8ff, 0xaec6e2, 0x687fb0), tone(0xf2ffff, 0x8fe0ff, 0x4a8ae0), rgb(0x5cffc4)},
    170, 110, drifts,
    {{aurora, 330, 200, 1}, {aurora, 850, 170, 1}, {moon, 1010, 105, 0.55}},
    {{snowPeak, 180, 480, 2.5}, {snowPeak, 760, 480, 2.1}, {snowPeak, 480, 480, 1.4}, {snowPeak, 1000, 480, 1.3}},
    {{island, 560, 200, 0.85}, {temple, 560, 197, 0.75}, {pine, 300, 466, 0.75}, {pine, 345, 468, 0.55}, {pine, 640, 466, 0.6}, {pine, 690, 468, 0.85},
     {pine, 735, 468, 0.55}, {crystals, 470, 470, 0.75}, {pine, 1050, 468, 0.7}},
    {{pine, 70, 496, 2.1}, {pine, 160, 492, 1.3}, {boulder, 400, 492, 0.3}, {crystals, 900, 496, 1.4}, {brokenPillar, 570, 490, 0.9}, {boulder, 1000, 494, 0.35}}};

// Behind the menus: quiet, and with nothing in the middle.
inline const Place kTwilight{
    {rgb(0x0e0b34), rgb(0x2a2378), rgb(0x6a54c0), rgb(0x100b2c), tone(0xb9a6f5, 0x6f5cc4, 0x40348f),
     tone(0x7a6cc0, 0x483d8c, 0x29225c), tone(0x6a8ad0, 0x3a4a98, 0x252a68), tone(0x7fc8e0, 0x3a76b0, 0x25407e),
     tone(0xd3ccf8, 0x968ad0, 0x584d96), tone(0xe0ffff, 0x52d0ff, 0x2468cc), rgb(0x6fc8ff)},
    200, 24, grass,
    {{ringedPlanet, 880, 120, 0.9}, {wisp, 400, 130, 1.4}, {cloud, 200, 480, 2.0}, {cloud, 900, 480, 2.2}},
    {{peak, 380, 480, 1.3}, {peak, 760, 480, 1}, {island, 600, 250, 0.45}, {temple, 600, 248, 0.45}},
    {{fallsIsland, 190, 210, 1.2}, {ringGate, 170, 206, 0.9}, {fallsIsland, 1020, 270, 0.85}, {tree, 1005, 267, 0.7}},
    {{crystals, 90, 500, 1.2}, {pillar, 960, 494, 1.2}, {crystals, 1060, 498, 0.8}, {bush, 260, 494, 0.7}}};
// clang-format on

}  // namespace qv::art::world
