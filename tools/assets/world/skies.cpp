// What hangs in the sky of a stage.
#include "world/scenery.h"

namespace qv::art::world {

void sun(Canvas& canvas, const Palette& palette, Random& random) {
    const Color glare = palette.cloud.light;
    for (int i = 0; i < 14; ++i) {
        const double angle = (i + 0.6 * random.next()) * 360 / 14, spread = random.between(3, 9);
        // The gradient is fully clear at 330, short of the wedge's straight outer edge at 340, so
        // that edge doesn't show.
        canvas.fill(Path::polygon({{}, polar(340, angle), polar(340, angle + spread)}),
                    Paint::radial({}, 330, {{0, glare.alpha(0.3)}, {1, glare.alpha(0)}}));
    }
    canvas.light({}, 220, glare.alpha(0.75));
    canvas.fill(Path::circle({}, 60), glare.alpha(0.3));
    canvas.fill(Path::circle({}, 50), Paint::vertical(-50, 50, kWhite, glare));
}

void moon(Canvas& canvas, const Palette& palette, Random& random) {
    const Color glare = palette.crystal.light;
    const Tone face{kWhite, glare.lighter(0.5), mix(glare, palette.sky, 0.45)};
    canvas.light({}, 150, glare.alpha(0.5));
    cel(canvas, Path::circle({}, 50), face, 8, 0);
    for (int i = 0; i < 8; ++i) {
        // Steps of 137 degrees keep turning the spots to new sides as they move outward. The last
        // lies 37.2 from the middle and is at most 9 in radius, so it stays inside the disc of 50.
        const Point place = polar(12 + 3.6 * i, 137 * i);
        canvas.fill(Path::circle(place, random.between(3, 9)), face.shade.alpha(0.45));
    }
}

void ringedPlanet(Canvas& canvas, const Palette& palette, Random&) {
    const Color pale = palette.cloud.light;
    // Strokes half of the three rings, starting at `from`. One half is drawn before the disc,
    // which covers its middle, and the other after it, so that the rings seem to pass around the
    // planet.
    const auto ring = [&](double from) {
        for (double radius : {74.0, 84.0, 91.0})
            canvas.stroke(Path::arc({}, radius, from, from + 180).scaled(1, 0.24).rotated(-18), pale.alpha(0.55), 2.4);
    };
    ring(180);
    canvas.fill(Path::circle({}, 50), Paint::linear({-35, -35}, {35, 35}, {{0, pale}, {1, palette.sky}}));
    {
        // The clip must end with this block, or the front half of the rings would be cut off at
        // the disc too.
        const auto scope = canvas.scope();
        canvas.clip(Path::circle({}, 50));
        for (double y : {-34.0, -16.0, 8.0})
            canvas.stroke(Path::parse("M-60 0 Q0 22 60 0").moved({0, y}).rotated(-18), palette.sky.alpha(0.25), 7);
    }
    ring(0);
}

void aurora(Canvas& canvas, const Palette& palette, Random& random) {
    // One seed serves the whole curtain, so that neighbouring strips, 2 wide, join into smooth
    // folds. Adding 1 and 2 to it lets height and strength vary apart from the hem.
    const int seed = random.below(1000);
    for (int x = -330; x < 330; x += 2) {
        const double hem = 34 * std::sin(x / 70.0 + seed) + 22 * noise(seed, x / 60.0) - x / 9.0;
        const double height = 130 + 40 * noise(seed + 1, x / 14.0);
        // The cosine is 1 in the middle and falls to 0 towards x = -330 and 330, so the curtain
        // has no hard ends.
        const double strength = std::cos(x / 330.0 * kPi / 2) * (0.6 + 0.2 * noise(seed + 2, x / 9.0));
        canvas.fill(Path::rect({1.0 * x, hem - height, 2, height}),
                    Paint::linear({0, hem}, {0, hem - height},
                                  {{0, palette.stream.alpha(0)},
                                   {0.08, palette.stream.alpha(strength)},
                                   {0.5, mix(palette.stream, rgb(0x8a6bff), 0.6).alpha(0.45 * strength)},
                                   {1, rgb(0xd05bff, 0)}}));
    }
}

// Rows of billows, each lower and paler than the one behind it, on a flat underside.
void cloud(Canvas& canvas, const Palette& palette, Random& random) {
    const auto scope = canvas.scope();
    const Tone& tone = palette.cloud;
    // The lower circles reach below y = 0, and the bottom edge of this clip cuts them off level.
    canvas.clip(Path::roundRect({-190, -160, 380, 160}, 30));
    for (int row = 0; row < 3; ++row) {
        const double reach = 70 + 42 * row, tall = 74 - 26 * row;
        Path billows, lit;
        for (double x = -reach; x <= reach; x += random.between(15, 27)) {
            // Swell is 1 at the middle of a row and 0 at its ends, which makes the row a mound. In
            // row 0 a billow at x = 0 can rise to -78, while one at x = -70 sits at -4.
            const double swell = 1 - std::pow(std::abs(x) / reach, 1.4);
            const double radius = (13 + 17 * swell) * random.between(0.7, 1.15);
            const Point place{x, -tall * swell * random.between(0.7, 1) - 4};
            billows.add(Path::circle(place, radius)).add(Path::circle({x, place.y / 3}, radius));
            // Shifted up and left by 0.16 of the radius and shrunk to 0.83 of it, the lit circle
            // stays just inside its billow and leaves a darker rim at the lower right.
            lit.add(Path::circle(place + Point{-0.1, -0.13} * radius, 0.83 * radius));
        }
        canvas.fill(billows, Paint::vertical(-tall - 25, 0, tone.base, tone.shade));
        canvas.fill(lit, Paint::vertical(-tall - 10, 6, tone.light, tone.base.alpha(0.4)));
    }
}

void wisp(Canvas& canvas, const Palette& palette, Random& random) {
    Path bank = Path::parse("M-150 0 Q0 -20 150 0 Q0 9 -150 0 Z");
    for (double x = -84; x < 84; x += random.between(13, 24)) {
        const double height = (17 - std::abs(x) / 7) * random.between(0.6, 1.2);
        bank.add(Path::ellipse({x, -0.75 * height}, 1.9 * height, height));
    }
    const Paint paint = Paint::vertical(-28, 6, mix(palette.cloud.light, palette.cloud.base, 0.4).alpha(0.85),
                                        palette.cloud.base.alpha(0.15));
    canvas.fill(bank, paint);
    // The same bank again at half size, below the first and shifted sideways.
    const Placed placed(canvas, {random.between(-90, 90), 26}, 0.5);
    canvas.fill(bank, paint);
}

void flock(Canvas& canvas, const Palette& palette, Random& random) {
    for (int i = 0; i < 6; ++i) {
        // The third bird, i = 2, leads at the point of a V. Before the jitter, the six lie at 18,
        // 9, 0, 9, 18 and 27 below the top.
        const Point place{22.0 * i - 55, std::abs(i - 2) * 9 + random.between(-7, 7)};
        const Placed placed(canvas, place, random.between(0.7, 1.1), -10);
        canvas.fill(Path::parse("M-10 -3 Q-4 -7 0 -1 Q4 -8 10 -5 Q4 -4 0 2 Q-4 -3 -10 -3 Z"), palette.ink.alpha(0.7));
    }
}

}  // namespace qv::art::world
