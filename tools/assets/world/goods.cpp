// What the shop sells and battles drop: heaps of each currency, chests, shards and packs of heroes.
#include <fmt/core.h>

#include "core/noise.h"
#include "fighters/cast.h"
#include "fighters/figure.h"
#include "world/plate.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

constexpr Tone kWood = tone(0xe0a868, 0xa8683a, 0x69392a);
constexpr Tone kGreyField = tone(0xaab0c2, 0x6c7289, 0x3b3f55), kGreenField = tone(0x8af0c0, 0x1c8a70, 0x0c3a44);
constexpr Tone kBlueField = tone(0x8ed4ff, 0x2f62c8, 0x16246c), kPurpleField = tone(0xdca4ff, 0x7a3cc8, 0x32146c);
constexpr Tone kRedField = tone(0xffb07a, 0xc8383c, 0x5a102c);
constexpr Tone kNightField = tone(0x5a78d8, 0x1c2864, 0x0c1030);

// A token is 20 across, around the origin.
using Token = void (*)(Canvas&);

void gem(Canvas& canvas) {
    // The whole stone comes first in a middle green. The facets then cover parts of it: dark on
    // the right, pale at the upper left, bright in front.
    canvas.outlined(Path::parse("M-5 -8 L5 -8 L10 -2 L0 10 L-10 -2 Z"), rgb(0x22d88a), 1);
    canvas.fill(Path::parse("M4 -2 L10 -2 L0 10 Z M0 -8 L5 -8 L4 -2 Z"), rgb(0x0c9c68));
    canvas.fill(Path::parse("M-5 -8 L0 -8 L-4 -2 L-10 -2 Z"), rgb(0xe4fff0));
    canvas.fill(Path::parse("M-4 -2 L4 -2 L0 10 Z"), rgb(0x6cf9b8));
}

void honor(Canvas& canvas) {
    cel(canvas, Path::circle({}, 9.5), kGoldTone, 1.4, 1);
    canvas.fill(Path::circle({}, 6.8), kGoldTone.shade);
    canvas.fill(Path::star({0, 0.4}, 5, 6.3, 3), kGoldTone.light);
}

void point(Canvas& canvas) {
    // Three points with equal outer and inner radius give six corners at the same distance, which
    // is a hexagon.
    cel(canvas, Path::star({}, 3, 10, 10), tone(0xc4ecff, 0x3c9cff, 0x2256d0), 1.6, 1);
    canvas.fill(
        Path::parse(
            "M0 -6.5 L5.5 -2 L5.5 1 L0 -3 L-5.5 1 L-5.5 -2 Z M0 -.5 L4.7 3.4 L3.4 5.6 L0 2.8 L-3.4 5.6 L-4.7 3.4 Z"),
        kWhite);
}

// A pyramid whose lowest row is at `foot`.
void heap(Canvas& canvas, Token token, Point foot, int widest, int rows, double scale) {
    // The seed is the width, so heaps of equal width get the same jitter in every picture.
    Random random(widest);
    // Rows go from the top down, so that lower tokens overlap the ones behind them. Row 0 is the
    // lowest; a `rows` above `widest` adds nothing, because those rows have no tokens.
    for (int row = rows - 1; row >= 0; --row) {
        for (int i = 0; i < widest - row; ++i) {
            // Centres the row: four tokens land at -24, -8, 8 and 24. Steps of 16 and 11 are less
            // than the token's 20, so neighbours overlap.
            const Point place{(i - (widest - row - 1) / 2.0) * 16, -11.0 * row + random.between(-1.5, 1.5)};
            // The offset is scaled by hand because Placed sets the origin before it applies the
            // scale.
            const Placed placed(canvas, foot + place * scale, scale, random.between(-22, 22));
            token(canvas);
        }
    }
}

void chestBase(Canvas& canvas, const Tone& body, const Tone& trim) {
    // The origin is the middle of the chest's upper rim. Callers draw the lid and the contents
    // first, so that this front hides their lower edges.
    cel(canvas, Path::parse("M-32 0 L32 0 L29 28 L-29 28 Z"), body, 4, 2);
    canvas.stroke(Path::parse("M-30 11 L30 11 M-29 20 L29 20"), body.shade, 1);
    // The last band is the rim, drawn over the tops of the two upright ones.
    for (Rect band : {Rect{-25, 0, 7, 29}, Rect{18, 0, 7, 29}, Rect{-34, -2, 68, 6}})
        cel(canvas, Path::roundRect(band, 1.5), trim, 1.6, 1.1);
}

void closedChest(Canvas& canvas, const Tone& body, const Tone& trim, const Tone& lock) {
    cel(canvas, Path::parse("M-32 0 C-34 -34 34 -34 32 0 Z"), body, 4, 2);
    // The path is mirrored, not the canvas, so cel gets a plain outline for either side and the
    // light need not flip with it.
    for (double side : {-1.0, 1.0})
        cel(canvas, Path::parse("M18 0 Q18 -16 12 -25 L19 -22 Q25 -14 25 0 Z").scaled(side, 1), trim, 1.6, 1.1);
    chestBase(canvas, body, trim);
    // The lock plate reaches from -10 to 17, across the joint of lid and base, so it has to follow
    // both.
    cel(canvas, Path::parse("M-11 -10 L11 -10 L11 8 L0 17 L-11 8 Z"), trim, 2, 1.3);
    caption(canvas, "?", 20, {0, 1.5}, 0, lock);
}

void sack(Canvas& canvas, Token token) {
    cel(canvas, Path::parse("M-15 -10 C-42 10 -34 34 0 34 C34 34 42 10 15 -10 Z"), kWood, 5, 2);
    // This heap sits in the neck. The folded collar drawn next covers its foot, so the tokens seem
    // to stick out of the sack.
    heap(canvas, token, {0, -20}, 3, 2, 0.9);
    cel(canvas, Path::parse("M-25 -19 Q0 -10 25 -19 L16 -7 Q0 -3 -16 -7 Z"), kWood, 2, 1.6);
    canvas.stroke(Path::parse("M-16 -6 Q0 -1 16 -6"), kGoldTone.base, 2.6);
    // A single larger token on the belly shows what the sack holds.
    heap(canvas, token, {0, 15}, 1, 1, 1.25);
}

void openChest(Canvas& canvas, Token token, const Tone& body, int rows) {
    const Placed placed(canvas, {0, 7});
    cel(canvas, Path::parse("M-30 0 L-34 -28 Q0 -42 34 -28 L30 0 Z"), kGoldTone, 2, 2);
    // The dark inside of the lid lies within the gold one and leaves a rim of gold. Light and
    // hoard follow, and the front of the chest comes after them to hide the heap's lower part.
    canvas.fill(Path::parse("M-26 0 L-29 -25 Q0 -36 29 -25 L26 0 Z"), body.shade);
    canvas.light({0, -12}, 36, kGoldTone.light);
    heap(canvas, token, {0, -4}, 4, rows, 0.92);
    chestBase(canvas, body, kGoldTone);
    heap(canvas, token, {0, 14}, 1, 1, 0.9);
}

// `headroom` shrinks the hoard towards its foot, for the figures that the shop writes above it.
void drawHoard(Canvas& canvas, Token token, const Tone& field, int size, double headroom = 0) {
    // How much wider than high the canvas is: 0 for a square one. It moves the side heaps outwards
    // on wide plates. The factor 1.0 keeps the division from being one of integers.
    const double spread = 1.0 * canvas.width() / canvas.height() - 1;
    plate(canvas, field, kGoldTone, 6 + 2 * size, [&](Canvas& layer) {
        // Shrinks around y = 50, the plate's lower edge. With a headroom of 0.4, y = 50 stays put
        // while y = -50 moves to 20 - 30 = -10.
        const Placed placed(layer, {0, 50 * headroom}, 1 - headroom);
        if (size == 1) heap(layer, token, {0, 12}, 2, 2, 1.9);
        if (size == 2) heap(layer, token, {0, 22}, 4, 4, 1.15);
        if (size == 3) sack(layer, token);
        // From size 4 on, the hoard is an open chest whose heap has size - 2 rows: 2, 3 and 4.
        // Sizes 5 and 6 also get a heap on either side, drawn over the chest.
        if (size >= 4) openChest(layer, token, size == 4 ? kWood : size == 5 ? kBlueField : kPurpleField, size - 2);
        if (size >= 5)
            for (double x : {-31.0, 31.0})
                heap(layer, token, {x * (1 + spread), 35}, size - 3, size - 3, 0.75);
        sparkle(layer, {-30, -28}, 8);
        sparkle(layer, {33, -14}, 5);
    });
}

void drawBox(Canvas& canvas, const Tone& field, const Tone& body, const Tone& trim, int rays) {
    plate(canvas, field, trim, rays, [&](Canvas& layer) {
        const Placed placed(layer, {0, 0}, 1.08, -5);
        closedChest(layer, body, trim, tone(0xffffff, 0xffffff, 0));
        // The rays also set the number of glints: 0, 6, 12 and 18 rays give 0, 1, 2 and 3 of them,
        // placed 85 degrees apart.
        for (int i = 0; i < rays / 6; ++i)
            sparkle(layer, polar(38, 220 + 85 * i), 7);
    });
}

struct Shard {
    Tone field, glass;
    // Path data around the origin. The outline is filled and must be closed, while the facet is
    // only stroked as lines on the glass.
    std::string_view outline, facet;
};

// clang-format off
constexpr Shard kShards[] = {
    {kRedField, tone(0xffe2d0, 0xff5a48, 0xb01838), "M8 -38 L24 -4 L14 30 L-12 36 L-24 8 L-12 -8 L-8 0 Z", "M8 -38 L7 6 L-12 36 M7 6 L24 -4 M7 6 L-8 0"},
    {kBlueField, tone(0xeaffff, 0x4ad4ff, 0x1c6cd8), "M0 -39 L22 -10 L18 14 L0 38 L-18 14 L-22 -10 Z", "M0 -39 L-6 -4 L0 38 M-22 -10 L-6 -4 L22 -10"},
    {kGreenField, tone(0xf0ffd0, 0x86e83c, 0x289c3c), "M-18 -30 L4 -22 L20 -33 L31 4 L10 34 L-22 26 L-30 -6 Z", "M4 -22 L-4 4 L10 34 M-30 -6 L-4 4 L31 4"},
    {kPurpleField, tone(0xfffbd8, 0xffd23c, 0xe0821c), "M14 -38 L8 -10 L28 -8 L-12 38 L-6 8 L-27 5 Z", "M14 -38 L0 -1 L-12 38 M-27 5 L28 -8"},
};
// clang-format on

void drawShard(Canvas& canvas, const Shard& shard) {
    // The tones move one step darker, with base as light and shade as base, so the glass stands
    // out against its field.
    plate(canvas, {shard.field.base, shard.field.shade, kInk}, kSteelTone, 10, [&](Canvas& layer) {
        layer.light({}, 48, shard.glass.base.alpha(0.7));
        cel(layer, Path::parse(shard.outline), shard.glass, 7, 2);
        layer.stroke(Path::parse(shard.facet), shard.glass.light, 1.2);
        // A star of two points has four corners, which makes a small diamond-shaped splinter.
        for (Point chip : {Point{-30, -22}, Point{32, 30}})
            cel(layer, Path::star(chip, 2, 6, 3.5), shard.glass, 1.5, 1.2);
        sparkle(layer, {6, -20}, 10);
    });
}

struct Sitter {
    const char* id;
    // Offset from the middle of the canvas, in its pixels and not in the plate's units.
    Point head;
    double zoom;
};

// The heroes are listed from the back to the front.
void drawPack(Canvas& canvas, const Tone& field, std::string_view words, const std::vector<Sitter>& heroes) {
    // The busts are drawn on a canvas of their own in pixels and then laid into the plate, whose
    // units are 100 to a side. The scale 100 / kItemSize fits because packs are drawn on square
    // canvases of kItemSize.
    Canvas group(canvas.width(), canvas.height());
    for (const auto& [id, head, zoom] : heroes) {
        const figure::Look& look = figure::lookOf(id);
        figure::drawBust(group, look, figure::poseFor(look, "idle_00"), group.middle() + head, zoom);
    }
    plate(canvas, field, kGoldTone, 14, [&](Canvas& layer) {
        layer.drawCentred(group, {}, 100.0 / kItemSize);
        // The band comes after the heroes, to cover the lower ends of the busts and give the words
        // a quiet ground.
        layer.outlined(Path::rect({-50, 26, 100, 24}), field.shade, 1.2, kGoldTone.base);
        caption(layer, words, 15, {0, 35}, 76, kGoldTone);
    });
}

// The shop writes an honor bundle's bonus across the right of its plate, in figures that grow with the bundle, so
// the plate widens with them and holds them inside its rim.
constexpr int kHonorWidths[] = {212, 212, 248, 248, 276, 276};

}  // namespace

void addGoods(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, std::function<void(Canvas&)> draw) {
        catalogue.picture(name, kItemSize, kItemSize, std::move(draw));
    };
    for (int size = 1; size <= 6; ++size) {
        // Sizes start at 1 and index the width table, so a further size needs a further entry
        // there. `size` is captured by copy, which keeps its value if the drawing runs after the
        // loop has moved on.
        catalogue.picture(fmt::format("HonorShop{}", size), kHonorWidths[size - 1], kItemSize, [size](Canvas& canvas) {
            drawHoard(canvas, honor, kNightField, size, size < 3 ? 0.3 : 0.4);
        });
        // Gems, points and shards have four sizes. This line also keeps kShards, which has four
        // entries, from being read past its end.
        if (size > 4) continue;
        add(fmt::format("GemShop{}", size),
            [size](Canvas& canvas) { drawHoard(canvas, gem, kPurpleField, size, size < 3 ? 0.3 : 0.4); });
        add(fmt::format("PointShop{}", size),
            [size](Canvas& canvas) { drawHoard(canvas, point, kGreenField, size, size < 3 ? 0.25 : 0.3); });
        add(fmt::format("Shard{}", size), [size](Canvas& canvas) { drawShard(canvas, kShards[size - 1]); });
    }
    add("RandomItem", [](Canvas& canvas) { drawBox(canvas, kGreyField, kGreyField, kSteelTone, 0); });
    add("RandomItem1", [](Canvas& canvas) { drawBox(canvas, kGreenField, kWood, kSteelTone, 6); });
    add("RandomItem2", [](Canvas& canvas) { drawBox(canvas, kPurpleField, kBlueField, kSteelTone, 12); });
    add("RandomItem3", [](Canvas& canvas) { drawBox(canvas, kRedField, kPurpleField, kGoldTone, 18); });
    add("Pack1", [](Canvas& canvas) { drawPack(canvas, kRedField, "HERO + FORMS", {{"GokuOzt5", {0, -10}, 1.5}}); });
    add("Pack2", [](Canvas& canvas) { drawPack(canvas, kBlueField, "HERO + FORMS", {{"VegetaOzt5", {0, -10}, 1.5}}); });
    // The second hero stands nearer, so he is listed last and drawn larger.
    add("Pack3", [](Canvas& canvas) {
        drawPack(canvas, kPurpleField, "TWO GODS", {{"VegetaGod", {36, -20}, 1.15}, {"GokuGod", {-34, -8}, 1.25}});
    });
    add("Pack4", [](Canvas& canvas) {
        drawPack(canvas, kGreenField, "14 HEROES",
                 {{"Broly", {46, -30}, 0.95}, {"Gohan", {-46, -28}, 0.95}, {"Goku", {0, 4}, 1.15}});
    });
}

}  // namespace qv::art::world
