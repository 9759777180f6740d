// The rocks, plants and ruins of a stage.
#include <algorithm>
#include <array>

#include "world/scenery.h"

namespace qv::art::world {
namespace {

constexpr double kLine = 0.9;

// A rough line from `from` to `to`, without its first point.
void jag(Path& path, Point from, Point to, int steps, double jitter, Random& random) {
    // The inner points are shaken, half as much vertically as sideways, but the end is hit
    // exactly, so that lines joined end to end meet. The path must already stand at `from`, since
    // that point is not added.
    for (int i = 1; i < steps; ++i)
        path.lineTo(mix(from, to, 1.0 * i / steps) +
                    Point{random.between(-jitter, jitter), random.between(-jitter, jitter) / 2});
    path.lineTo(to);
}

// A mountain or a hanging rock with its tip at `tip`, split by a ridge into a lit and a shaded face.
Path crag(Canvas& canvas, Point left, Point tip, Point right, const Tone& tone, Color ink, Random& random) {
    // Roughness grows with width: a rock 175 wide gets a jitter of about 6.7. `left` has to be the
    // smaller x, or the jitter turns negative.
    const double jitter = (right.x - left.x) / 26;
    Path shape, shaded;
    shape.moveTo(left);
    jag(shape, left, tip, 6, jitter, random);
    jag(shape, tip, right, 6, jitter, random);
    canvas.outlined(shape.close(), Paint::vertical(tip.y, left.y, mix(tone.base, tone.light, 0.5), tone.base), 0.6,
                    ink);

    const auto scope = canvas.scope();
    canvas.clip(shape);
    // The ridge runs from the tip to a point 58 percent along the foot. The shaded area then
    // closes well beyond the right side and relies on the clip to trim it, which works whether the
    // tip points up or down.
    shaded.moveTo(tip);
    jag(shaded, tip, mix(left, right, 0.58), 6, 1.6 * jitter, random);
    canvas.fill(shaded.lineTo(right + Point{20, 0}).lineTo({right.x + 20, tip.y}).close(), tone.shade);
    for (int i = 0; i < 6; ++i) {
        // Each of the six streaks gets its own sixth of the foot, so chance shifts them without
        // bunching them up. Those on the lit face are dark, those past the ridge lighter than the
        // shade around them.
        const double across = (i + random.next()) / 6;
        const Point foot = mix(left, right, across), start = mix(tip, foot, random.between(0.25, 0.55));
        canvas.fill(Path::polygon({start, mix(start, foot, 0.5) + Point{2 * jitter, 0}, foot}),
                    (across < 0.55 ? tone.shade : tone.base).alpha(0.45));
    }
    // The outline is handed back so that a caller can clip further painting to this rock, as
    // volcano does.
    return shape;
}

void foliage(Canvas& canvas, Point middle, double radius, const Palette& palette, Random& random) {
    // An ellipse and ten circles about 36 degrees apart form one path, so they are shaded and
    // inked as a single bumpy clump.
    Path clump = Path::ellipse(middle, radius, 0.6 * radius);
    for (int i = 0; i < 10; ++i) {
        const Point rim = polar(radius, 36 * i + random.between(-9, 9));
        clump.add(Path::circle(middle + Point{0.9 * rim.x, 0.52 * rim.y}, radius * random.between(0.24, 0.38)));
    }
    cel(canvas, clump, palette.leaves, radius / 4, kLine, palette.ink);
    for (int i = 0; i < 4; ++i) {
        // The range leans to the left and upwards, which keeps the small highlights on the lit
        // side.
        const Point place = middle + Point{random.between(-0.8, 0.4), random.between(-0.45, 0.1)} * radius;
        canvas.stroke(Path::arc(place, radius / 7, 30, 150), palette.leaves.light, 0.9);
    }
}

void block(Canvas& canvas, Rect area, const Palette& palette) {
    cel(canvas, Path::cutRect(area, 0.8), palette.stone, std::min(area.width, area.height) / 4, kLine, palette.ink);
}

void shaft(Canvas& canvas, const Path& shape, const Palette& palette, Random& random) {
    cel(canvas, shape, palette.stone, 5, kLine, palette.ink);
    const auto scope = canvas.scope();
    canvas.clip(shape);
    for (double x : {-5.0, -0.5, 4.0})
        canvas.stroke(Path::line({{x, 0}, {x, -100}}), palette.stone.shade.alpha(0.6), 0.9);
    // Joints fall at -26, -47, -68 and -89. The flutes and joints are laid out for a full-height
    // shaft; on a broken one the clip drops whatever lies above the break.
    for (double y = -26; y > -90; y -= 21) {
        Path joint;
        jag(joint.moveTo({-12, y}), {-12, y}, {12, y}, 4, 2, random);
        canvas.stroke(joint, palette.ink.alpha(0.45), 0.7);
    }
}

}  // namespace

void island(Canvas& canvas, const Palette& palette, Random& random) {
    // The rocks hang, so their tips have positive y. The outer ones come first and are short and
    // narrow; the inner ones reach deeper, up to 92 before the random factor for x = 12, and cover
    // them.
    for (double x : {-46.0, 48.0, -18.0, 12.0}) {
        const double width = 58 - 0.5 * std::abs(x), depth = (104 - std::abs(x)) * random.between(0.8, 1.1);
        crag(canvas, {x - width, 2}, {0.85 * x, depth}, {x + width, 2}, palette.rock, palette.ink, random);
    }
    for (Point place : {Point{-52, 80}, Point{44, 92}, Point{68, 62}})
        cel(canvas, Path::parse("M-5 -3 L4 -4 L6 1 L0 9 Z").scaled(random.between(0.5, 1.1)).moved(place), palette.rock,
            2, 0.6, palette.ink);
    Path cap = Path::parse("M-85 4 Q-80 -5 -50 -5 Q0 -9 50 -5 Q82 -5 86 4");
    // Twelve hanging lobes of 14.25 each lead from x = 86 back to -85, exactly where the cap
    // began. A change to the step or to either end has to keep that sum, or the turf closes with a
    // slanted edge.
    for (double x = 86; x > -84; x -= 14.25)
        cap.quadTo({x - 6, random.between(9, 24)}, {x - 14.25, random.between(4, 9)});
    canvas.fill(cap.close().scaled(0.93, 1).moved({0, 4}), palette.ink.alpha(0.3));
    cel(canvas, cap, palette.turf, 4, 0.7, palette.ink);
}

void fallsIsland(Canvas& canvas, const Palette& palette, Random& random) {
    island(canvas, palette, random);
    const Color foam = palette.stream.lighter(0.75);
    // The water fades to nothing at 190, so it needs no pool and can end in mid-air. It is drawn
    // after the island and spills over the turf's edge.
    canvas.fill(
        Path::parse("M14 -5 L30 -5 Q37 -2 37 14 L40 190 L16 190 L20 14 Q20 0 14 -5 Z"),
        Paint::linear({0, 0}, {0, 190},
                      {{0, foam}, {0.15, palette.stream}, {0.6, palette.stream.alpha(0.75)}, {1, foam.alpha(0)}}));
    for (int i = 0; i < 16; ++i) {
        const Point place{random.between(22, 35), 16.0 + 9 * i};
        canvas.fill(Path::ellipse(place, 0.8, random.between(6, 16)), foam.alpha(0.9 - i / 20.0));
    }
}

void peak(Canvas& canvas, const Palette& palette, Random& random) {
    // The lower summit goes first so that the main one stands in front of it.
    crag(canvas, {-20, 0}, {48, -66}, {125, 0}, palette.rock, palette.ink, random);
    crag(canvas, {-95, 0}, {-6, -100}, {80, 0}, palette.rock, palette.ink, random);
}

void snowPeak(Canvas& canvas, const Palette& palette, Random& random) {
    // The copy has to be taken before the first peak uses up any numbers. Replaying them gives the
    // second peak the same jagged outline, so the snow fits the rock beneath; with `random` itself
    // the two would differ.
    Random same = random;
    peak(canvas, palette, random);
    Palette snowy = palette;
    snowy.rock = palette.cloud;
    const auto scope = canvas.scope();
    // The clip's zigzag lower edge is the snow line: only what lies above it is repainted in the
    // cloud tone.
    canvas.clip(
        Path::parse("M-60 -110 L-60 -52 L-36 -44 L-28 -60 L-18 -42 L-8 -62 L2 -46 L10 -60 L22 -48 L36 -36 L46 -46 "
                    "L56 -32 L64 -42 L90 -30 L90 -110 Z"));
    peak(canvas, snowy, same);
}

void volcano(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.light({0, -84}, 90, palette.stream.alpha(0.8));
    // The puffs rise evenly but drift with the square of `i`, so the plume bends to the right: the
    // last one is about 71 across and 160 up, give or take its scatter. Lava colour fades out of
    // them until the eighth, which is pure smoke. They precede the mountain, which hides the
    // lowest ones.
    for (int i = 0; i < 22; ++i) {
        const Point place{0.16 * i * i + random.between(-1, 1) * (4 + i), -84 - 3.6 * i};
        const Color smoke = mix(palette.stream, palette.cloud.shade, std::min(1.0, 0.3 + i / 9.0));
        cel(canvas, Path::circle(place, 7 + 0.7 * i), {smoke.lighter(0.08), smoke, mix(smoke, palette.stream, 0.3)},
            2.5, 0);
    }
    const auto scope = canvas.scope();
    canvas.clip(Path::parse("M-150 0 L-150 -84 L-14 -84 L-7 -79 L2 -82 L8 -78 L16 -85 L150 -85 L150 0 Z"));
    // The crag's tip is at -98, but the clip already in force cuts it off near -80, which leaves a
    // crater rim. crag paints first and then returns its outline as a second clip, so the glow and
    // lava stay on the mountain.
    canvas.clip(crag(canvas, {-135, 0}, {0, -98}, {135, 0}, palette.rock, palette.ink, random));
    canvas.light({0, -84}, 45, palette.stream.alpha(0.8));
    for (double x : {-52.0, -14.0, 30.0}) {
        Path flow;
        // Each flow starts at a sixth of its final x, so all three leave the narrow crater close
        // together and fan out: the first goes from -8.7 to -52.
        jag(flow.moveTo({x / 6, -84}), {x / 6, -84}, {x, 0}, 8, 5, random);
        canvas.stroke(flow, palette.stream.alpha(0.3), 6);
        canvas.stroke(flow, palette.stream, 2.6);
        canvas.stroke(flow, palette.crystal.light, 0.8);
    }
}

void mesa(Canvas& canvas, const Palette& palette, Random& random) {
    const double half = random.between(20, 46);
    Path shape;
    shape.moveTo({-half - 42, 0}).lineTo({-half - 8, -28});
    // jag leaves out its first point, so each side ends short of the next and the top corners come
    // out bevelled.
    jag(shape, {-half - 8, -28}, {-half, -94}, 5, 3, random);
    jag(shape, {-half + 5, -100}, {half - 4, -100}, 4, 4, random);
    jag(shape, {half, -96}, {half + 9, -30}, 5, 3, random);
    cel(canvas, shape.lineTo({half + 46, 0}).close(), palette.rock, 9, 0.6, palette.ink);
    const auto scope = canvas.scope();
    canvas.clip(shape);
    // The strata run to 95 on both sides, past the widest possible foot at 92, and the clip trims
    // them to the rock.
    for (double y = -88; y < 0; y += random.between(8, 17)) {
        Path stratum;
        jag(stratum.moveTo({-95, y}), {-95, y}, {95, y + 3}, 12, 3, random);
        canvas.stroke(stratum, palette.rock.shade.alpha(0.35), random.between(1, 4.5));
    }
    for (double x = -half + 6; x < half; x += random.between(9, 18))
        canvas.fill(Path::polygon({{x, -98}, {x + 3, -70}, {x, random.between(-50, -25)}}),
                    palette.rock.shade.alpha(0.6));
}

void boulder(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.fill(Path::ellipse({14, 0}, 100, 12), palette.ink.alpha(0.25));
    for (const auto& [x, size] : {std::pair{-10.0, 1.0}, {58.0, 0.45}}) {
        const Placed placed(canvas, {x, 4 - 4 * size}, size);
        const Point top{random.between(-10, 25), -random.between(80, 100)}, shoulder{-48, -random.between(55, 75)};
        // Dividing by the size cancels the scaling, so both stones get the same outline: the small
        // one asks for 5.8 and is shrunk by 0.45 to 2.6. The width is large because a boulder is
        // drawn about 100 high and usually placed much smaller.
        canvas.outlined(Path::polygon({{-68, 0}, shoulder, top, {54, -58}, {68, 0}, {0, 5}}), palette.rock.base,
                        2.6 / size, palette.ink);
        // The two faces reuse the outline's corners and share the edge from `top` to {20, -48}, so
        // a moved corner has to be changed in each polygon that has it.
        canvas.fill(Path::polygon({top, {54, -58}, {68, 0}, {8, 4}, {20, -48}}), palette.rock.shade);
        canvas.fill(Path::polygon({shoulder, top, {20, -48}, {-26, -42}}), palette.rock.light);
    }
}

void crystals(Canvas& canvas, const Palette& palette, Random& random) {
    canvas.light({0, -42}, 95, palette.crystal.base.alpha(0.45));
    // Later crystals stand in front. Height drops with the lean, from 99.6 at 2 degrees to 39.6 at
    // 52, except for the one at -12, which is kept at 40 as a small one before the tall ones. Feet
    // spread by only 0.4 of the lean, so they seem to grow from one root.
    for (double lean : {-24.0, 27.0, 2.0, -48.0, 52.0, -12.0}) {
        const double height = lean == -12 ? 40 : 102 - 1.2 * std::abs(lean);
        const Placed placed(canvas, {0.4 * lean, 0}, random.between(0.85, 1.1), lean);
        crystal(canvas, 9 + height / 5.5, height, palette.crystal, kLine, palette.ink);
    }
    // Two tiny boulders cover the place where the crystals meet.
    for (double x : {-20.0, 16.0}) {
        const Placed placed(canvas, {x, 6}, 0.19);
        boulder(canvas, palette, random);
    }
    sparkle(canvas, {-7, -76}, 9, palette.crystal.light);
}

void tree(Canvas& canvas, const Palette& palette, Random& random) {
    const Path trunk = Path::parse(
        "M-13 1 Q-2 -8 -5 -28 Q-8 -42 -27 -54 L-23 -57 Q-8 -50 -2 -42 Q1 -58 -2 -74 L5 -74 "
        "Q7 -58 6 -46 Q14 -54 27 -58 L29 -54 Q10 -46 7 -30 Q5 -8 15 1 Z");
    // This clump lies behind the trunk and the next three in front, so the branches appear to go
    // through the crown.
    foliage(canvas, {14, -76}, 21, palette, random);
    cel(canvas, trunk, palette.rock, 3, kLine, palette.ink);
    foliage(canvas, {-4, -86}, 24, palette, random);
    foliage(canvas, {-29, -63}, 19, palette, random);
    foliage(canvas, {32, -61}, 16, palette, random);
}

void bush(Canvas& canvas, const Palette& palette, Random& random) {
    foliage(canvas, {-4, -20}, 24, palette, random);
    foliage(canvas, {24, -9}, 17, palette, random);
    foliage(canvas, {-26, -7}, 15, palette, random);
}

void pine(Canvas& canvas, const Palette& palette, Random& random) {
    const Path bough = Path::parse("M0 -34 Q10 -12 28 0 L16 -1 L12 4 L3 0 L-4 5 L-12 0 L-18 3 L-28 0 Q-10 -12 0 -34 Z");
    const Path snow = Path::parse("M0 -34 Q7 -18 17 -9 Q9 -6 5 -12 Q0 -4 -6 -10 Q-14 -2 -22 -5 Q-8 -16 0 -34 Z");
    cel(canvas, Path::rect({-3, -14, 6, 15}), palette.rock, 2, kLine, palette.ink);
    // Built from the bottom up, each tier smaller and over the one below. The scale falls from 1.1
    // to 0.54, and the top tier sits at -80 with its tip near -98, which keeps the tree about 100
    // high.
    for (int i = 0; i < 5; ++i) {
        const Placed placed(canvas, {0, -12 - 17.0 * i}, 1.1 - 0.14 * i, random.between(-4, 4));
        cel(canvas, bough, palette.leaves, 5, kLine, palette.ink);
        cel(canvas, snow, palette.turf, 3, 0);
    }
}

void mushroom(Canvas& canvas, const Palette& palette, Random& random) {
    cel(canvas, Path::parse("M-11 1 Q2 -30 -4 -72 L7 -72 Q14 -30 8 1 Z"), palette.stone, 4, kLine, palette.ink);
    // This placement holds to the end of the function, so glow, underside, cap and spots all tilt
    // together about the top of the stem, which itself stays upright.
    const Placed placed(canvas, {0, -70}, 1, random.between(-14, 10));
    canvas.light({0, 4}, 70, palette.leaves.light.alpha(0.4));
    canvas.outlined(Path::ellipse({}, 42, 7), palette.leaves.light, kLine, palette.ink);
    cel(canvas, Path::parse("M-45 0 C-40 -40 38 -42 45 0 Q0 -9 -45 0 Z"), palette.leaves, 5, kLine, palette.ink);
    for (Point spot : {Point{-27, -12}, Point{-10, -22}, Point{6, -13}, Point{21, -19}, Point{32, -9}})
        canvas.fill(Path::ellipse(spot, random.between(3, 5.5), 2.8), palette.leaves.light.lighter(0.5));
}

void agave(Canvas& canvas, const Palette& palette, Random& random) {
    const Path blade = Path::parse("M-6 0 Q-16 -50 0 -100 Q14 -50 6 0 Z");
    // The blade is rooted at the origin, so turning it fans it out from there. Outer leaves come
    // later, lie in front and are shorter: a lean of 76 takes 0.29 off the scale.
    for (double lean : {0.0, -24.0, 25.0, -50.0, 48.0, -74.0, 76.0})
        cel(canvas, blade.scaled(random.between(0.85, 1) - std::abs(lean) / 260).rotated(lean), palette.leaves, 6, 2,
            palette.ink);
}

void pillar(Canvas& canvas, const Palette& palette, Random& random) {
    shaft(canvas, Path::parse("M-10 -8 L-8.5 -90 L8.5 -90 L10 -8 Z"), palette, random);
    // The slabs are laid over both raw ends of the shaft. The crystal above ends at -103, 5 units
    // clear of the capital, and takes the pillar's full height to 126.
    for (Rect area : {Rect{-12, -11, 24, 5}, Rect{-15, -6, 30, 7}, Rect{-11, -92, 22, 4}, Rect{-14, -98, 28, 6}})
        block(canvas, area, palette);
    canvas.light({0, -114}, 26, palette.crystal.base.alpha(0.6));
    cel(canvas, Path::parse("M0 -126 L6 -113 L0 -103 L-6 -113 Z"), palette.crystal, 3, 0.7, palette.ink);
}

void brokenPillar(Canvas& canvas, const Palette& palette, Random& random) {
    const double top = -random.between(50, 75);
    shaft(canvas,
          Path::polygon({{-10, -8}, {-9, top}, {-3, top - 6}, {1, top + 3}, {5, top + 2}, {9, top + 11}, {10, -8}}),
          palette, random);
    block(canvas, {-12, -11, 24, 5}, palette);
    block(canvas, {-15, -6, 30, 7}, palette);
    // Created only after the base is drawn, so that just the fallen block is shifted and tilted.
    const Placed placed(canvas, {27, -3}, 1, 14);
    block(canvas, {-9, -6, 18, 11}, palette);
}

// A ring of stones, some of which have come loose and hover, around a crystal.
void ringGate(Canvas& canvas, const Palette& palette, Random& random) {
    constexpr Point kMiddle{0, -54};
    // One stone, 24 degrees wide and built about the origin so that it can be rotated into place.
    // Fourteen of them stand 25.7 degrees apart, which leaves narrow gaps.
    const Path wedge = Path::polygon({polar(35, -12), polar(48, -12), polar(49, 0), polar(48, 12), polar(35, 12)});
    canvas.light(kMiddle, 52, palette.crystal.base.alpha(0.55));
    for (int i = 0; i < 14; ++i) {
        // Only stones 11 and 12 come loose. The same number pushes them outwards and, halved,
        // turns them: 10 means 10 units out and 5 degrees round. The rune must use the same values
        // to stay on its stone.
        const double angle = i * 360.0 / 14, loose = i == 11 || i == 12 ? random.between(6, 15) : 0;
        const Point place = kMiddle + polar(loose, angle);
        cel(canvas, wedge.rotated(angle + loose / 2).moved(place), palette.stone, 2.5, 0.7, palette.ink);
        canvas.fill(Path::star(place + polar(42, angle + loose / 2), 2 + i % 3, 3.2, 1.5), palette.crystal.shade);
    }
    cel(canvas, Path::parse("M0 -17 L9 0 L0 17 L-9 0 Z").moved(kMiddle), palette.crystal, 4, 0.7, palette.ink);
    // The steps come last and hide the lowest part of the ring, which reaches down to -5.
    block(canvas, {-27, -12, 54, 7}, palette);
    block(canvas, {-37, -6, 74, 7}, palette);
}

// A keep of tapering towers, each with a crystal for a roof.
void temple(Canvas& canvas, const Palette& palette, Random&) {
    // One unit wide and high at heart, so that scaling by width and height gives any tower the
    // same taper.
    const Path tower = Path::parse("M-.6 0 L-.42 -1 L.42 -1 L.6 0 Z");
    const Path window = Path::parse("M-2.5 0 L-2.5 -8 L0 -12 L2.5 -8 L2.5 0 Z");
    block(canvas, {-48, -24, 96, 24}, palette);
    // The broad middle tower is last and stands before the others.
    for (const auto& [x, width, height] :
         {std::array{-48.0, 20.0, 40.0}, {27.0, 18.0, 62.0}, {52.0, 16.0, 32.0}, {-6.0, 40.0, 72.0}}) {
        const Placed placed(canvas, {x, 0});
        cel(canvas, tower.scaled(width, height), palette.stone, width / 5, kLine, palette.ink);
        canvas.fill(window.moved({0, 20 - height}), palette.ink.alpha(0.75));
        // Moves the origin to the tower's top for the roof and its ledge. `placed` is made anew
        // for each tower, so this shift does not carry over to the next.
        canvas.translate({0, -height});
        canvas.light({0, -0.6 * width}, 1.2 * width, palette.crystal.base.alpha(0.5));
        crystal(canvas, 0.65 * width, 1.15 * width, palette.crystal, kLine, palette.ink);
        block(canvas, {-0.55 * width, -3, 1.1 * width, 5}, palette);
    }
    canvas.fill(window.scaled(3, 2.4).moved({-6, 0}), palette.ink.alpha(0.8));
}

}  // namespace qv::art::world
