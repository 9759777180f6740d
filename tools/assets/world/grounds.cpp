// What lies on the ground of a stage. Things grow towards the bottom of the picture, which is nearer.
#include <algorithm>

#include "world/scenery.h"

namespace qv::art::world {
namespace {

// Calls `draw` at `count` places from far to near, with the canvas scaled for the distance.
template <typename Function>
void strew(Canvas& canvas, int count, Random& random, Function draw) {
    for (int i = 0; i < count; ++i) {
        // The exponent crowds places towards the horizon: halfway through the count, `near` is
        // about 0.35. It rises with `i`, so nearer things cover farther ones.
        const double near = std::pow((i + 0.5) / count, 1.5);
        const Point place{random.between(0, kStageRepeat), std::lerp(kHorizon + 12, kStageHeight, near)};
        // The scale runs from about 0.25 at the horizon to about 1.6 in front. `draw` often takes
        // numbers from the same generator, so one more draw anywhere changes what follows it.
        const Placed placed(canvas, place, (0.35 + near) * random.between(0.7, 1.2));
        draw(i);
    }
}

void patches(Canvas& canvas, const Palette& palette, Random& random) {
    strew(canvas, 46, random, [&](int i) {
        // The four ellipses go into one path and are filled together, so the faint colour does not
        // build up where they overlap.
        Path patch;
        for (int k = 0; k < 4; ++k)
            patch.add(Path::ellipse({random.between(-50, 50), 4.0 * k - 6}, random.between(35, 80), 4.5));
        canvas.fill(patch, (i % 2 ? palette.turf.light : palette.turf.shade).alpha(0.3));
    });
}

void pebbles(Canvas& canvas, const Palette& palette, Random& random, int count) {
    strew(canvas, count, random, [&](int) {
        // This comes on top of the scale for the distance, and squeezes the height more than the
        // width so that the stones lie flat.
        canvas.scale(0.14, 0.1);
        boulder(canvas, palette, random);
    });
}

}  // namespace

void grass(Canvas& canvas, const Palette& palette, Random& random) {
    const Path tuft =
        Path::parse("M-8 0 Q-9 -6 -14 -10 Q-6 -8 -4 -3 Q-4 -12 -1 -18 Q2 -10 2 -3 Q6 -11 13 -13 Q8 -6 8 0 Z");
    // Patches come first because they are the ground colour on which the rest stands. The tufts,
    // the pebbles and the flowers then cover it in that order.
    patches(canvas, palette, random);
    strew(canvas, 170, random, [&](int i) {
        const Color color = i % 3 ? palette.turf.shade : palette.turf.light;
        // The blades are solid at the tips and faint at the foot, so they grow out of the ground
        // without a hard edge.
        canvas.fill(tuft, Paint::vertical(-10, 1, color, color.alpha(0.25)));
    });
    pebbles(canvas, palette, random, 9);
    strew(canvas, 48, random, [&](int i) {
        canvas.stroke(Path::parse("M0 0 Q2 -4 0 -9"), palette.turf.shade, 1.2);
        // Five petals 72 degrees apart surround the top of the stem. Every third flower takes the
        // crystal colour.
        for (int petal = 0; petal < 5; ++petal)
            canvas.fill(Path::circle(Point{0, -10} + polar(2.6, 72 * petal), 1.9),
                        i % 3 ? palette.cloud.light : palette.crystal.base);
        canvas.fill(Path::circle({0, -10}, 1.5), kGoldTone.base);
    });
}

void drifts(Canvas& canvas, const Palette& palette, Random& random) {
    patches(canvas, palette, random);
    strew(canvas, 44, random, [&](int) {
        // The lit drift fades to nothing at its foot. The shaded side below starts from the same
        // crest at (-5, -9) and follows the same right-hand curve, so the two parts fit.
        canvas.fill(Path::parse("M-90 3 Q-35 0 -5 -9 Q30 2 85 4 Q0 12 -90 3 Z"),
                    Paint::vertical(-9, 8, palette.turf.light, palette.turf.light.alpha(0)));
        canvas.fill(Path::parse("M-5 -9 Q30 2 85 4 Q35 10 -14 6 Q6 0 -5 -9 Z"),
                    Paint::vertical(-9, 10, palette.turf.shade.alpha(0.8), palette.turf.shade.alpha(0.1)));
    });
    pebbles(canvas, palette, random, 14);
    strew(canvas, 30, random, [&](int) { sparkle(canvas, {}, 3.5, palette.turf.light); });
}

// Diamonds that flatten towards the horizon.
void flagstones(Canvas& canvas, const Palette& palette, Random& random) {
    constexpr int kAcross = 8, kRows = 17;
    constexpr double kHalf = kStageRepeat / (2.0 * kAcross);
    // Row heights grow with nearness: 0, 2.78, 6.72 and so on below the horizon. The max puts row
    // -1 on the horizon too, so the first row does not reach above it.
    const auto level = [](int row) { return kHorizon + std::max(row, 0) * (2.2 + 0.58 * row); };
    for (int row = 0; row < kRows; ++row) {
        for (int i = 0; i < kAcross; ++i) {
            // Odd rows are shifted by half a slab. As a slab reaches from the row above to the row
            // below, the diamonds interlock without gaps.
            const Point middle{(2 * i + row % 2) * kHalf, level(row)};
            const Path slab = Path::polygon({middle - Point{kHalf, 0},
                                             {middle.x, level(row - 1)},
                                             middle + Point{kHalf, 0},
                                             {middle.x, level(row + 1)}});
            const Color face =
                mix(palette.turf.base, row % 2 ? palette.turf.light : palette.turf.shade, random.between(0.25, 0.6));
            cel(canvas, slab, {palette.turf.light, face, palette.turf.shade}, 0.14 * row, 0);
            canvas.stroke(slab, palette.turf.shade, 0.4 + 0.07 * row);
            // Inlays sit in rows 1, 5, 9 and 13, on even slabs in the first of these and on odd
            // ones in the next, by turns.
            if (row % 4 == 1 && (i + row / 4) % 2 == 0)
                canvas.fill(Path::star({}, 4, 1, 0.35).scaled(0.55 * kHalf, 0.7 * row).moved(middle),
                            palette.crystal.base.alpha(0.75));
        }
    }
}

void fissures(Canvas& canvas, const Palette& palette, Random& random) {
    patches(canvas, palette, random);
    strew(canvas, 26, random, [&](int) {
        std::vector<Point> upper, lower;
        for (int k = -4; k <= 4; ++k) {
            const Point place{20.0 * k + random.between(-7, 7), random.between(-7, 7)};
            upper.push_back(place);
            // The gap shrinks to 0 at k = -4 and 4, so the crack ends in points, and is 1.6 to 5.2
            // in the middle. Inserting at the front stores the lower edge from right to left, so
            // that it can follow the upper one as a closed loop.
            lower.insert(lower.begin(), place + Point{0, (4 - std::abs(k)) * random.between(0.4, 1.3)});
        }
        // A side branch starts at k = -1. It is drawn before the crack, which then covers its
        // root.
        canvas.stroke(Path::line({upper[3], upper[3] + Point{14, 11}, upper[3] + Point{42, 15}}),
                      palette.stream.alpha(0.7), 1.1);
        upper.insert(upper.end(), lower.begin(), lower.end());
        const Path crack = Path::polygon(upper);
        // The strokes lie on top of each other, so the glow is three layers strong near the crack
        // and one layer at its outer reach.
        for (double width : {20.0, 12.0, 6.0})
            canvas.stroke(crack, palette.stream.alpha(0.09), width);
        // The dark copy sits a little higher and shows as the far lip once the bright crack covers
        // the rest.
        canvas.stroke(crack.moved({0, -1.5}), palette.ink, 2);
        canvas.outlined(crack, palette.crystal.light, 0.8, palette.stream);
    });
    pebbles(canvas, palette, random, 22);
}

}  // namespace qv::art::world
