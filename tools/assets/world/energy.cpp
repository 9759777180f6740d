/*
 * Paints energy balls, beam pieces and auras from fields that tell how far out a point lies. Each
 * painter hands burn a function, burn calls it for every pixel and colours the result, and
 * ornaments or sparks are then drawn on top. The beam painters finish with feather, so that flames
 * and ornaments fade together, while the aura fades its flames before it adds sparks. Noise and
 * random numbers are seeded from the frame or a constant, with no state kept between calls.
 */
#include "world/energy.h"

#include <algorithm>

namespace qv::art::world {
namespace {

// Half the thickness of a beam in pixels. Root, body and front all measure by it, so a change here
// keeps the joints aligned, but the ornaments have fixed offsets of their own.
constexpr double kBeamRadius = 26;

// Eases from 0 to 1 with a flat slope at both ends; `from` and `to` must differ. Between 0.4 and
// 0.5, a value of 0.425 gives a share of 0.25 and a result of about 0.16.
double smoothStep(double from, double to, double value) {
    const double share = std::clamp((value - from) / (to - from), 0.0, 1.0);
    return share * share * (3 - 2 * share);
}

// Later mixes cover earlier ones, which leaves plain bands: core up to 0.4, light from 0.5 to
// 0.62, body from 0.72 to 0.8, and edge from 1 on.
Color colorAt(const Hue& hue, double out) {
    Color color = mix(hue.core, hue.light, smoothStep(0.4, 0.5, out));
    color = mix(color, hue.body, smoothStep(0.62, 0.72, out));
    color = mix(color, hue.edge, smoothStep(0.8, 1, out));
    // The glow falls from 1 at the edge to 0 at kGlowReach and is squared below, so at 1.225 it is
    // 0.5 and the alpha is 0.55 * 0.25, about 0.14.
    const double glow = 1 - std::clamp((out - 1) / (kGlowReach - 1), 0.0, 1.0);
    return color.alpha(std::lerp(1.0, 0.55 * glow * glow, smoothStep(0.97, 1.05, out)));
}

// How strongly noise bends the outline. Flames get the largest share because they have no drawn
// ornament, so the ragged edge alone marks them.
double roughness(const EnergyStyle& style) {
    return style.ornament == Ornament::Flames ? 0.36 : style.ornament == Ornament::Bolts ? 0.2 : 0.12;
}

// Fades the picture in over its first `left` pixels and out over its last `right`.
void feather(Canvas& canvas, double left, double right) {
    // `left` and `right` together must fit in the width, or the gradient stops fall out of order.
    // The gradient starts at the canvas corner, so the origin must not be shifted when this is
    // called.
    const double width = canvas.width();
    const auto scope = canvas.scope();
    canvas.blend(Blend::Mask);
    canvas.paint(Paint::linear(
        {0, 0}, {width, 0},
        {{0, kWhite.alpha(0)}, {left / width, kWhite}, {1 - right / width, kWhite}, {1, kWhite.alpha(0)}}));
}

// The path is 2 units long and gets scaled by `length`, so a length of 15 spans 30 pixels and the
// 0.12 outline becomes 1.8.
void shard(Canvas& canvas, Point place, double length, double degrees, const Hue& hue) {
    const Placed placed(canvas, place, length, degrees);
    canvas.outlined(Path::parse("M-1 0 L.3 -.34 L1 0 L.3 .34 Z"), kWhite, 0.12, hue.edge);
    canvas.fill(Path::parse("M-1 0 L1 0 L.3 .34 Z"), hue.body);
}

// Along 100 pixels of beam, around the origin.
void adornBeam(Canvas& canvas, const EnergyStyle& style, int frame) {
    Random random(frame * 17 + 3);
    // Odd and even frames swap the two sides, which makes the ornaments flicker between two
    // arrangements.
    const double flip = frame % 2 ? 1 : -1;
    for (double side : {-1.0, 1.0}) {
        const Point place{side * flip * 22, side * kBeamRadius};
        switch (style.ornament) {
            case Ornament::Flames: break;
            case Ornament::Streaks:
                canvas.fill(Path::ellipse({place.x, side * 32}, 26, 1.3), style.hue.light);
                canvas.fill(Path::ellipse({-place.x, side * 19}, 28, 1.4), kWhite);
                break;
            case Ornament::Rings:
                // Both sides start at angle 0 and sweep 118 degrees in opposite directions, so
                // together they form one open hoop, squeezed to look tilted.
                filament(canvas, Path::arc({}, 34, 0, side * 118).scaled(0.3, 1).moved({flip * 20, 0}), style.hue, 2.4);
                break;
            case Ornament::Spiral:
                filament(canvas, Path::parse("M-17 24 C-12 52 12 -52 17 -24").moved({side * 25 + flip * 5, 0}),
                         style.hue, 2.2);
                break;
            case Ornament::Bolts:
                filament(canvas, lightning({-46, side * 24}, {46, side * 18}, 11, random), style.hue, 1.5);
                break;
            case Ornament::Shards: shard(canvas, place, 15, -side * 14, style.hue); break;
            case Ornament::Stars:
                sparkle(canvas, place, 12, style.hue.light);
                sparkle(canvas, {-place.x, side * 31}, 6, style.hue.light);
                break;
        }
    }
}

// Around a ball of radius 40 at the origin.
void adornBall(Canvas& canvas, const EnergyStyle& style, int frame) {
    Random random(frame * 29 + 1);
    for (int i = 0; i < 6; ++i) {
        // Six places 60 degrees apart turn by 20 degrees a frame, so frame 3 stands on the places
        // of frame 0, with `i` moved on by one.
        const double angle = 60 * i + 20 * frame;
        switch (style.ornament) {
            case Ornament::Flames: break;
            case Ornament::Streaks: canvas.fill(Path::ellipse({50, 0}, 16, 1.6).rotated(angle), style.hue.light); break;
            case Ornament::Rings:
                if (i < 2)
                    filament(canvas, Path::arc({}, 60, -48, 228).scaled(1, 0.3).rotated(angle + 25 * i - 70), style.hue,
                             2.4);
                break;
            case Ornament::Spiral:
                canvas.outlined(Path::parse("M22 -14 Q58 -8 50 36 Q46 2 22 -14 Z").rotated(angle), kWhite, 1,
                                style.hue.body);
                break;
            case Ornament::Bolts:
                filament(canvas, lightning(polar(22, angle), polar(62, angle + 28), 7, random), style.hue, 1.6);
                break;
            case Ornament::Shards: shard(canvas, polar(52, angle), 13, angle, style.hue); break;
            case Ornament::Stars: sparkle(canvas, polar(46 + i % 2 * 8, angle), 15 - i % 2 * 6, style.hue.light); break;
        }
    }
}

}  // namespace

Canvas burn(int width, int height, const Hue& hue, const Field& field) {
    Canvas canvas(width, height);
    std::uint32_t* pixel = canvas.pixels().data();
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The half pixel samples the middle of the pixel, which keeps the picture symmetric
            // around the canvas middle.
            const Color color = colorAt(hue, field(Point{x + 0.5, y + 0.5} - canvas.middle()));
            // Colours are stored premultiplied, with alpha in the top byte. Channels must stay
            // within 0 to 1, or a level would spill into its neighbour's bits.
            const auto level = [&](double value) { return static_cast<std::uint32_t>(255 * value * color.a + 0.5); };
            *pixel++ = level(1) << 24 | level(color.r) << 16 | level(color.g) << 8 | level(color.b);
        }
    }
    return canvas;
}

// Only the direction of the point matters, not its distance. `count` is also the period of the
// noise, so the value joins up where atan2 jumps from pi to -pi.
double ripple(int seed, Point point, int count) {
    return noise(seed, (std::atan2(point.y, point.x) / (2 * kPi) + 0.5) * count, 0, count);
}

// Strokes go from wide to narrow because each covers the middle of the last: a width of 2.4 gives
// 8.64, 4.8 and 2.4.
void filament(Canvas& canvas, const Path& line, const Hue& hue, double width) {
    canvas.stroke(line, hue.edge.alpha(0.3), 3.6 * width);
    canvas.stroke(line, hue.body, 2 * width);
    canvas.stroke(line, kWhite, width);
}

Path lightning(Point from, Point to, double jitter, Random& random) {
    constexpr int kKinks = 6;
    // `across` stands at right angles to the line and is `jitter` long. The ends must differ, as
    // the length is a divisor.
    const Point along = to - from, across = Point{-along.y, along.x} * (jitter / along.length());
    Path path;
    path.moveTo(from);
    for (int i = 1; i < kKinks; ++i) {
        // A shift of at most 0.4 of a step keeps the kinks in order along the line; the sign below
        // puts them on alternate sides.
        const Point kink = mix(from, to, (i + random.between(-0.4, 0.4)) / kKinks);
        path.lineTo(kink + across * (random.between(0.2, 1) * (i % 2 ? 1 : -1)));
    }
    return path.lineTo(to);
}

Canvas energyBall(int size, const EnergyStyle& style, int frame) {
    const double unit = size / 140.0, rough = roughness(style);
    Canvas canvas = burn(size, size, style.hue, [&](Point point) {
        // The design is for a square of 140, where the radius is 42 in even frames and 43 in odd
        // ones, a slight pulse.
        const double out = point.length() / ((42 + frame % 2) * unit);
        // The angle is turned by 40 degrees per unit of `out`, which bends the flames into a
        // swirl.
        const double lick = ripple(frame, polar(1, 40 * out + std::atan2(point.y, point.x) * 180 / kPi), 22);
        // The second term reaches 1.45, which is kGlowReach, at half the size from the middle, so
        // the glow is gone before the picture's border.
        return std::max(out * (1 + 1.9 * rough * rough * lick), point.length() / (size / 2.0) * 3 - 1.55);
    });
    const Placed placed(canvas, canvas.middle(), unit);
    adornBall(canvas, style, frame);
    return canvas;
}

Canvas beamRoot(const EnergyStyle& style, int frame) {
    constexpr Point kHeart{-32, 0};
    Canvas canvas = burn(220, 150, style.hue, [&](Point point) {
        const Point from = point - kHeart;
        // Dropping the negative half and squaring the rest leaves a few narrow spikes, which push
        // the bulb's radius from 42 up to 51.
        const double spikes = std::pow(std::max(0.0, ripple(frame + 5, from, 30)), 2);
        const double bulb = from.length() / (42 + 9 * spikes);
        // The neck narrows from 34 at the heart to the beam radius 125 pixels further right, which
        // lies inside the stretch that feather fades.
        const double radius = kBeamRadius + 8 * (1 - smoothStep(0, 125, from.x));
        const double neck = std::hypot(std::min(from.x, 0.0), point.y) / radius;
        // The smaller field wins, which joins bulb and neck into one shape.
        return std::min(bulb, neck * (1 + roughness(style) * noise(frame, point.x / 30, point.y / 4)));
    });
    {
        // The braces end this shift of the origin before feather lays its gradient from the
        // corner.
        const Placed placed(canvas, canvas.middle());
        filament(canvas, Path::arc({}, 56, -125, 125).scaled(0.24, 1).moved({6.0 + 7 * frame, 0}), style.hue, 2.6);
        filament(canvas, Path::arc({}, 42, -125, 125).scaled(0.24, 1).moved({40.0 + 7 * frame, 0}), style.hue, 1.8);
    }
    feather(canvas, 1, 40);
    return canvas;
}

Canvas beamBody(const EnergyStyle& style, int frame) {
    Canvas canvas = burn(144, 84, style.hue, [&](Point point) {
        // The ends are calm and alike, so that any end matches any other.
        const double unrest = roughness(style) * (1 - smoothStep(35, 62, std::abs(point.x)));
        // Adding the distance from the axis to x slants the licks backwards on both sides of the
        // beam.
        const double lick = noise(frame, (point.x + 1.2 * std::abs(point.y)) / 20, point.y / 5);
        return std::abs(point.y) / kBeamRadius * (1 + unrest * lick);
    });
    {
        const Placed placed(canvas, canvas.middle());
        adornBeam(canvas, style, frame);
    }
    feather(canvas, 17, 17);
    return canvas;
}

Canvas beamFront(const EnergyStyle& style, int frame) {
    constexpr Point kHeart{38, 0};
    Canvas canvas = burn(280, 170, style.hue, [&](Point point) {
        // A spearhead, from which tongues of flame stream back and outwards over a tail as wide as the body.
        const Point from = point - kHeart;
        const double side = std::abs(point.y), swept = from.x + 0.012 * side * side;
        // The 60 keeps the sum positive across this canvas, at least 24.4 at the left border, so
        // the sign of y alone parts the upper from the lower flames.
        const double tongue = noise(frame + 9, std::copysign(side + 0.2 * from.x + 60, point.y) / 5.5);
        // An exponent below 2 gives a sharper nose than an ellipse, 74 long. Both branches give
        // side / 55 where `swept` is 0, so they meet without a step.
        const double head = swept > 0 ? std::pow(std::pow(swept / 74, 1.5) + std::pow(side / 55, 1.5), 1 / 1.5)
                                      : std::hypot(swept / (72 + 52 * tongue), side / 55);
        const double tail = std::hypot(std::max(from.x, 0.0), side) / kBeamRadius;
        // The tail thins to 0.55 of its width at the left end and has full width from x = -80 on.
        return std::min(head, tail / (0.55 + 0.45 * smoothStep(-140, -80, point.x)));
    });
    {
        const Placed placed(canvas, canvas.middle());
        const Path shock = Path::parse("M8 -68 Q88 -44 122 0 Q88 44 8 68 Q84 38 115 0 Q84 -38 8 -68 Z");
        canvas.outlined(shock.moved({-4.0 * frame, 0}), kWhite, 1, style.hue.body);
        canvas.translate({-62, 0});
        adornBeam(canvas, style, frame);
    }
    feather(canvas, 44, 1);
    return canvas;
}

Canvas aura(const Hue& hue, double phase) {
    constexpr int kPeriod = 4;
    const auto out = [&](Point point) {
        const double height = std::clamp((128 - point.y) / 270, 0.0, 1.0);
        const double across = point.x / (1 + 0.9 * height * (1 - height));
        // Adding the phase to y moves the pattern upwards. A full phase shifts it by exactly one
        // period, so phase 1 looks like phase 0.
        const double lick = noise(3, point.y / 62 + kPeriod * phase, across / 9, kPeriod);
        const Point from{point.x / (94 - 42 * height * height), (point.y - 62) / (point.y > 62 ? 72 : 172)};
        return from.length() * (1 + (0.04 + 0.26 * height) * lick);
    };
    // Brightest just inside the rim, and ever thinner towards the fighter.
    Canvas canvas = burn(260, 320, hue, [&](Point point) {
        const double fromRim = out(point) - 0.88;
        // Outside the rim the field climbs past 1.45 within 0.2. Inside, the steep line gives way
        // to the gentle one about 0.11 from the rim, and the centre gets 1.92, which is fully
        // clear.
        return fromRim > 0 ? 0.4 + 5.5 * fromRim : std::min(0.4 - 5 * fromRim, 0.82 - 1.25 * fromRim);
    });
    canvas.blend(Blend::Mask);
    canvas.paint(Paint::linear(
        {0, 0}, {0, 320},
        {{0, kWhite.alpha(0)}, {0.12, kWhite.alpha(0.95)}, {0.68, kWhite.alpha(0.85)}, {0.9, kWhite.alpha(0)}}));
    // Without going back to Over, the sparks would mask the flames instead of lying on them.
    canvas.blend(Blend::Over);
    // The fixed seed gives a spark the same random offset at each phase, so it rises smoothly from
    // frame to frame.
    Random random(4);
    for (int i = 0; i < 12; ++i) {
        // The sparks are a twelfth of a round apart and wrap at 1. The sine in their alpha is 0 at
        // both ends, which hides the jump.
        const double rise = std::fmod(phase + i / 12.0, 1);
        const Point place{130 + random.between(-100, 100) * (1 - 0.35 * rise), 280 - 255 * rise};
        canvas.fill(Path::ellipse(place, 1.8, 13), hue.light.alpha(std::sin(kPi * rise)));
    }
    return canvas;
}

}  // namespace qv::art::world
