// Paints a place in layers, each hazier the farther away it is, and all repeating across.
#include <fmt/core.h>

#include "world/places.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

// Lets `draw` paint one repeat, with room to spill over its sides, and lays that across the stage.
template <typename Function>
void repeatAcross(Canvas& stage, Function draw) {
    constexpr int kSpill = 450;
    Canvas layer(kStageRepeat + 2 * kSpill, kStageHeight);
    layer.translate({kSpill, 0});
    draw(layer);
    for (int copy = -1; copy <= 2; ++copy)
        stage.draw(layer, {1.0 * copy * kStageRepeat - kSpill, 0});
}

// A duel shows its stage as drawn, and a team battle the same picture at 1.27 times its height to its width. What
// should look round is drawn squashed between the two, so that it is as near round in the one as in the other.
constexpr double kRoundSquash = 0.887;  // 1 / sqrt(1.27)

bool isRound(Prop prop) {
    return prop == sun || prop == moon || prop == ringedPlanet || prop == ringGate;
}

// `squash` is the height of a round prop to its width.
void paintProps(Canvas& stage, const Palette& palette, const std::vector<Placement>& props, double haze,
                double squash) {
    repeatAcross(stage, [&](Canvas& layer) {
        for (const auto& [prop, x, y, scale] : props) {
            const Placed placed(layer, {x, y}, scale);
            if (isRound(prop)) layer.scale(1, squash);
            Random random(static_cast<std::uint64_t>(x + 7 * y));
            prop(layer, palette, random);
        }
        layer.blend(Blend::Atop);
        layer.paint(Paint::linear({0, 0}, {0, kHorizon},
                                  {{0, palette.sky.alpha(haze)},
                                   {0.6, mix(palette.sky, palette.haze, 0.3).alpha(haze)},
                                   {1, palette.haze.alpha(std::min(1.0, 1.6 * haze))}}));
    });
}

void paintSky(Canvas& stage, const Place& place) {
    const Palette& palette = place.palette;
    stage.paint(Paint::linear({0, 0}, {0, kHorizon}, {{0, palette.zenith}, {0.52, palette.sky}, {0.95, palette.haze}}));
    repeatAcross(stage, [&](Canvas& layer) {
        Random random(1);
        for (int i = 0; i < place.stars; ++i) {
            const Point star{random.between(0, kStageRepeat), 360 * random.next() * std::sqrt(i / 240.0)};
            if (i % 18 == 0) sparkle(layer, star, 6);
            layer.fill(Path::circle(star, random.between(0.5, 1.4)), kWhite.alpha(1 - star.y / 400));
        }
    });
}

// Land from a rolling skyline down to the bottom of the picture.
Path land(int seed, double level, double roll) {
    constexpr int kHills = 5;
    Path path;
    for (int x = -8; x <= kStageWidth + 8; x += 4)
        path.lineTo({1.0 * x, level + roll * fractalNoise(seed, 2, 1.0 * x * kHills / kStageRepeat, 0, kHills)});
    return path.lineTo({kStageWidth + 8, kStageHeight + 8}).lineTo({-8, kStageHeight + 8}).close();
}

void paintHills(Canvas& stage, const Palette& palette, int seed, double level, double roll, double haze) {
    const Path hills = land(seed, level, roll);
    stage.stroke(hills, mix(palette.turf.light, palette.haze, haze), 3);
    stage.fill(hills, Paint::vertical(level - roll, kHorizon + 10, mix(palette.turf.shade, palette.haze, haze),
                                      mix(palette.turf.base, palette.haze, haze + 0.15)));
}

void paintGround(Canvas& stage, const Place& place, bool paved) {
    const Tone& turf = place.palette.turf;
    stage.outlined(land(3, kHorizon, paved ? 0 : 6),
                   Paint::vertical(kHorizon, kHorizon + 90, mix(turf.base, turf.light, 0.55), turf.base), 1.5,
                   turf.shade);
    repeatAcross(stage, [&](Canvas& layer) {
        Random random(static_cast<std::uint64_t>(place.motes));
        place.ground(layer, place.palette, random);
    });
    stage.paint(Paint::vertical(560, kStageHeight, place.palette.ink.alpha(0), place.palette.ink.alpha(0.35)));
}

void paintMotes(Canvas& stage, const Place& place) {
    repeatAcross(stage, [&](Canvas& layer) {
        Random random(5);
        for (int i = 0; i < place.motes; ++i) {
            const Point mote{random.between(0, kStageRepeat), random.between(120, 560)};
            const double radius = random.between(0.8, 2.2);
            layer.light(mote, 4 * radius, place.palette.crystal.base.alpha(0.4));
            layer.fill(Path::circle(mote, radius), place.palette.crystal.light.alpha(0.85));
        }
    });
}

// A stage of the battles, or with `squash` 1 a view at its own proportions.
void paintPlace(Canvas& stage, const Place& place, double squash = kRoundSquash) {
    const bool paved = place.ground == flagstones;
    paintSky(stage, place);
    paintProps(stage, place.palette, place.heavens, 0, squash);
    paintProps(stage, place.palette, place.far, 0.48, squash);
    if (!paved) paintHills(stage, place.palette, 1, 446, 26, 0.5);
    paintProps(stage, place.palette, place.middle, 0.16, squash);
    if (!paved) paintHills(stage, place.palette, 2, 463, 7, 0.2);
    paintGround(stage, place, paved);
    paintProps(stage, place.palette, place.near, 0, squash);
    paintMotes(stage, place);
}

// Fills the canvas with the part of a place around `focus`.
void paintView(Canvas& canvas, const Place& place, Point focus, double zoom) {
    Canvas stage(kStageWidth, kStageHeight);
    paintPlace(stage, place, 1);
    canvas.drawCentred(stage, canvas.middle() + (stage.middle() - focus) * zoom, zoom);
}

void paintBackdrop(Canvas& canvas, double dimness) {
    const Color night = kTwilight.palette.zenith;
    paintView(canvas, kTwilight, {580, 330}, 1.18);
    canvas.blur(2);
    canvas.paint(Paint::radial(canvas.middle(), 800, {{0.3, night.alpha(dimness)}, {1, night.alpha(dimness + 0.25)}}));
}

// The story lays a stage between these two rails; the other maps write their titles in the gap of the upper one.
void paintMapBackdrop(Canvas& canvas) {
    constexpr double kStageTop = 50, kStageBottom = 690;
    paintBackdrop(canvas, 0.05);
    const double width = canvas.width();
    const Color night = kTwilight.palette.zenith;
    canvas.fill(Path::rect({0, 0, width, kStageTop}), night.alpha(0.8));
    canvas.fill(Path::rect({0, kStageBottom, width, canvas.height() - kStageBottom}), night.alpha(0.8));
    // Each rail casts a shadow onto the stage, so that a darker picture laid a little short of the rails meets them
    // without a bright seam.
    constexpr double kShadow = 30;
    const auto shadow = [&](double from, double to) {
        return Paint::linear({0, from}, {0, to}, {{0, night.alpha(0)}, {0.5, night.alpha(0.5)}, {1, night.alpha(0.6)}});
    };
    canvas.fill(Path::rect({0, kStageTop, width, kShadow}), shadow(kStageTop + kShadow, kStageTop));
    canvas.fill(Path::rect({0, kStageBottom - kShadow, width, kShadow}), shadow(kStageBottom - kShadow, kStageBottom));
    const Color gold = kGoldTone.base;
    canvas.fill(Path::rect({0, kStageBottom, width, 3}), gold);
    canvas.fill(
        Path::rect({0, kStageTop - 3, width, 3}),
        Paint::linear({0, 0}, {width, 0}, {{0.2, gold}, {0.38, gold.alpha(0)}, {0.62, gold.alpha(0)}, {0.8, gold}}));
}

void paintPostcard(Canvas& canvas, const Place& place, Point focus) {
    const Path frame = Path::cutRect(canvas.area().inset(3), 10);
    {
        const auto scope = canvas.scope();
        canvas.clip(frame);
        paintView(canvas, place, focus, 0.36);
    }
    canvas.stroke(frame, kInk, 6);
    canvas.stroke(frame, Paint::vertical(0, canvas.height(), kGoldTone.light, kGoldTone.shade), 2.5);
}

}  // namespace

void addStages(Catalogue& catalogue) {
    int number = 0;
    for (const Place* place : {&kMeadow, &kCanyon, &kCrystalGrove, &kSkyTemple, &kCaldera, &kGlacier})
        catalogue.picture(fmt::format("nen{}", ++number), kStageWidth, kStageHeight,
                          [place](Canvas& canvas) { paintPlace(canvas, *place); });
    catalogue.picture("BgSceen", 1334, 768, [](Canvas& canvas) { paintBackdrop(canvas, 0.4); });
    catalogue.picture("BgMapScene", 1334, 768, paintMapBackdrop);
    catalogue.picture("BgMapImage1", 280, 165, [](Canvas& canvas) { paintPostcard(canvas, kMeadow, {640, 320}); });
    catalogue.picture("BgMapImage2", 280, 165, [](Canvas& canvas) { paintPostcard(canvas, kCaldera, {560, 320}); });
}

}  // namespace qv::art::world
