// The six kinds of equipment at each of eight stars, their empty slots and their captions.
#include <fmt/core.h>

#include "world/plate.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

// The order matters: drawObject turns the first five values into indexes of its tone table, Body
// as 0 up to Pale as 4. Seam has no tone there and has to stay last, since it is stroked as a line
// rather than filled. A new material needs a place before Seam and a tone at the same index.
enum class Stuff { Body, Trim, Gem, Dark, Pale, Seam };
using enum Stuff;

// One layer of an item. It shows at `fromStar` and at every star above it, so the default of 1
// means always. Empty slots are drawn as if at star 2, so pieces that begin at 1 or 2 also make up
// the slot's silhouette.
struct Piece {
    Path shape;
    Stuff stuff;
    int fromStar = 1;
};

// Pieces are painted in list order, the first at the back, so moving an entry changes what covers
// what. `name` goes into the names of the pictures and `word` is the caption people read; the two
// differ, as in KiMeter and KI METER.
struct Kind {
    const char* name;
    const char* word;
    double tilt;
    std::vector<Piece> pieces;
};

// `field` colours the plate behind the item; the other three fill Body, Trim and Gem. Dark and
// Pale pieces look the same at every star.
struct Grade {
    Tone field, body, trim, gem;
};

constexpr Tone kBronze = tone(0xffd9a0, 0xd48a45, 0x8c4e2c), kIron = tone(0xd5dbe6, 0x8f9ab0, 0x555e7a);
constexpr Tone kDarkTone = tone(0x6a6490, 0x3d3860, 0x25213f), kPaleTone = tone(0xffffff, 0xf4f1ff, 0xb9b6dc);
constexpr Tone kSapphire = tone(0xe6ffff, 0x45d8ff, 0x1a78d8), kRuby = tone(0xffd0d0, 0xff4560, 0xac1240);
constexpr Tone kEmerald = tone(0xe0ffe8, 0x3be88e, 0x10966a);

// clang-format off
constexpr Grade kGrades[] = {
    {tone(0xaab0c2, 0x6c7289, 0x3b3f55), tone(0xdcae7c, 0xa66f44, 0x6a422f), kIron, tone(0xeaf6f8, 0x9cc4d0, 0x5a8298)},
    {tone(0x9be88a, 0x3c9e52, 0x17522f), kIron, kBronze, tone(0xfff3b0, 0xffb63a, 0xc46a18)},
    {tone(0x8ed4ff, 0x2f78d8, 0x16307c), kSteelTone, tone(0xa8d0ff, 0x4a82e8, 0x2c48a4), kSapphire},
    {tone(0xdca4ff, 0x8740d4, 0x3c1678), tone(0xb6fff0, 0x36c4b4, 0x1a7480), kSteelTone, tone(0xffe0fa, 0xff70d8, 0xb02ca8)},
    {tone(0xffe08a, 0xee8a22, 0x8e3a10), tone(0xa8c4ff, 0x4468e0, 0x283490), kGoldTone, kEmerald},
    {tone(0xff9c8a, 0xd62c3c, 0x620e2a), kGoldTone, kPaleTone, kSapphire},
    {tone(0xa4fff0, 0x14a8b0, 0x0a3c5c), tone(0xff9a9a, 0xd82848, 0x80143c), kGoldTone, kEmerald},
    {tone(0xff9af0, 0x5a1c9c, 0x120830), kPaleTone, kGoldTone, kRuby},
};
// clang-format on

Path shape(std::string_view data) {
    return Path::parse(data);
}

// A shape and its mirror image.
Path pair(std::string_view data) {
    // Only the right half is described: a corner at x = 20 gets a twin at x = -20, because the
    // flip is about x = 0. Any move has to come after pairing, or the halves would no longer meet
    // at the middle.
    return shape(data).add(shape(data).scaled(-1, 1));
}

// A star with two points is a diamond. With radius 4 its outer corners lie 5 from the middle and
// its inner ones 4. Most items show a small one as Gem from star 3 and put a larger Trim one
// beneath it from star 6 as a setting.
Path jewel(Point middle, double radius) {
    return Path::star(middle, 2, 1.25 * radius, radius);
}

// All the dots go into one path, so a whole row counts as a single piece with one material and one
// first star.
Path studs(const std::vector<Point>& places) {
    Path path;
    for (Point place : places)
        path.add(Path::circle(place, 1.5));
    return path;
}

// The right-hand wing, with its root near x = 12. All six kinds list it first, from star 7, so it
// spreads out behind everything else.
constexpr std::string_view kWing = "M12 8 Q18 -18 43 -28 Q43 -18 36 -12 L42 -12 Q40 -3 32 0 L37 2 Q30 12 12 14 Z";

// clang-format off
Kind glove() {
    // Star 1 has the hand, cuff and wrist band; 2 adds the hem, 3 the studs and gem, 4 the claws,
    // 5 the side spikes, 6 the setting and 7 the wings. Star 8 adds no piece and differs by its
    // colours and plate.
    return {"Glove", "GLOVES", 18, {
        {pair(kWing).scaled(0.85).moved({0, 14}), Pale, 7},
        {pair("M15 16 L29 6 L25 19 L31 20 L19 31 Z"), Trim, 5},
        {shape("M-19 -26 L-17 -37 L-11 -28 Z M-9 -29 L-5 -41 L-1 -29 Z M2 -29 L6 -40 L10 -28 Z M12 -26 L18 -35 L20 -23 Z"), Trim, 4},
        {shape("M-13 8 L13 8 L20 32 Q0 38 -20 32 Z"), Body},
        {shape("M-21 -16 L21 -16 Q24 2 13 12 L-13 12 Q-22 4 -21 -16 Z"), Body},
        {Path::roundRect({11, -26, 10.5, 20}, 5), Body}, {Path::roundRect({0.5, -30, 10.5, 24}, 5), Body},
        {Path::roundRect({-10, -31, 10.5, 24}, 5), Body}, {Path::roundRect({-20.5, -28, 10.5, 21}, 5), Body},
        {shape("M-23 -12 Q-28 -2 -17 6 Q-10 6 -8 0 L2 -1 Q8 -6 1 -10 Z"), Body},
        {Path::roundRect({-16, 10, 32, 6}, 2), Trim},
        {shape("M-21 28 Q0 33 21 28 L22 33 Q0 40 -22 33 Z"), Trim, 2},
        {studs({{-15, -22}, {-4.7, -25}, {5.7, -24}, {16, -20}}), Trim, 3},
        {jewel({0, 22}, 7.5), Trim, 6}, {jewel({0, 22}, 4.5), Gem, 3}}};
}

// The Dark piece at the neck comes before the chest so that only its top shows in the collar. Each
// Seam follows the Body it runs across, as the fill would otherwise hide it.
Kind armor() {
    return {"Armor", "ARMOR", 0, {
        {pair(kWing).moved({0, -10}), Pale, 7},
        {pair("M20 -25 L29 -39 L31 -22 Z M30 -21 L42 -28 L36 -13 Z"), Trim, 5},
        {pair("M4 20 L18 18 L24 32 L9 36 Z"), Body, 2},
        {shape("M-12 -29 L12 -29 L12 -14 L-12 -14 Z"), Dark},
        {shape("M-17 0 L17 0 L15 22 L-15 22 Z"), Body},
        {shape("M-15 9 Q0 14 15 9 M0 4 L0 20"), Seam},
        {shape("M-11 -28 Q0 -14 11 -28 L24 -23 Q19 -12 23 -4 Q14 7 0 4 Q-14 7 -23 -4 Q-19 -12 -24 -23 Z"), Body},
        {shape("M0 -19 L0 3"), Seam},
        {shape("M-14 -30 L-10 -31 Q0 -17 10 -31 L14 -30 Q11 -17 0 -15 Q-11 -17 -14 -30 Z"), Trim},
        {pair("M23 -14 L36 -13 L37 -3 L27 -5 Z"), Trim, 4},
        {pair("M17 -27 Q35 -29 37 -11 Q24 -10 19 -17 Z"), Body, 2},
        {studs({{-27, -19}, {27, -19}}), Trim, 3},
        {shape("M-7 23 L7 23 L6 33 L0 38 L-6 33 Z"), Trim, 4},
        {Path::roundRect({-18, 18, 36, 6}, 2), Trim},
        {pair("M0 -10 L17 -13 L12 -5 L0 3 Z"), Trim, 6}, {jewel({0, -5}, 5.5), Gem, 3}}};
}

// Seen from the side with the toe to the right, so the wing is not paired: the negative x scale
// turns a single one to the left, behind the heel.
Kind boot() {
    return {"Boot", "BOOTS", 6, {
        {shape(kWing).scaled(-0.95, 1.15).moved({0, -4}), Pale, 7},
        {shape("M-16 4 L-34 -8 L-29 3 L-36 5 L-28 12 L-31 16 L-16 18 Z"), Trim, 5},
        {shape("M-19 -27 L8 -27 Q3 -8 7 5 Q16 12 26 14 Q35 18 34 28 L-20 28 Q-23 16 -17 6 Q-17 -12 -19 -27 Z"), Body},
        {shape("M-1 -16 L5 -15 M-2 -9 L4 -8 M-1 -2 L5 -2"), Seam},
        {shape("M-21 27 L35 27 L34 33 L2 33 L-3 30 L-6 34 L-21 34 Z"), Dark},
        {shape("M19 12 Q35 15 35 27 L15 27 Q14 18 19 12 Z"), Trim, 2},
        {shape("M-18 4 L7 2 L11 8 L-20 11 Z"), Trim, 3},
        {shape("M-23 -32 L11 -32 L9 -21 L-6 -18 L-21 -21 Z"), Trim},
        {shape("M2 -28 L13 -41 L16 -24 L9 -6 L2 -14 Z"), Body, 4},
        {studs({{-16, -26}, {-9, -25}, {-2, -25}}), Gem, 6},
        {jewel({-7, 7}, 8), Trim, 6}, {jewel({-7, 7}, 4.8), Gem, 3}}};
}

// The pictures take their names from "Scouter", not from the function, so the first one is
// Scouter1Sao.
Kind goggles() {
    return {"Scouter", "SCOUTER", -10, {
        {pair(kWing).moved({0, -8}), Pale, 7},
        {pair("M27 -8 L33 -33 L38 -4 Z"), Trim, 5},
        {shape("M-35 0 C-38 -32 38 -32 35 0 L29 0 C30 -22 -30 -22 -29 0 Z"), Dark},
        {shape("M-8 -9 L-10 -20 L-4 -16 L0 -28 L4 -16 L10 -20 L8 -9 Z"), Trim, 4},
        {pair("M31 -5 L39 -3 L39 12 L31 15 Z"), Trim},
        {shape("M-34 -8 Q0 -14 34 -8 L33 13 Q24 24 9 20 L0 11 L-9 20 Q-24 24 -33 13 Z"), Body},
        {pair("M5 -3 L28 -3 L27 11 Q21 18 11 15 L5 7 Z"), Gem},
        {shape("M13 6 L21 6 M17 2 L17 10"), Seam, 2},
        {shape("M-35 -11 Q0 -17 35 -11 L35 -6 Q0 -11 -35 -6 Z"), Trim, 2},
        {pair("M14 22 L30 18 L22 31 Z"), Trim, 6}, {jewel({0, -11}, 4.2), Gem, 3}}};
}

// The Body ring is two circles in one path. The negative x scale of the inner one reverses its
// direction, which makes it a hole under a non-zero fill rule. The gem of star 6 hangs in that
// opening.
Kind earring() {
    return {"Earring", "EARRING", 0, {
        {pair(kWing).scaled(0.95).moved({0, -4}), Pale, 7},
        {pair("M16 -10 L33 -19 L27 -6 L33 -2 L18 5 Z"), Trim, 5},
        {shape("M-2 -18 L-2 -25 Q6 -28 4 -33 Q0 -37 -5 -31 L-9 -33 Q-1 -44 8 -35 Q11 -27 2 -23 L2 -18 Z"), Trim},
        {pair("M16 2 L18 2 L19 14 L17 14 Z"), Trim, 4},
        {jewel({-18, 19}, 4.5).add(jewel({18, 19}, 4.5)), Gem, 4},
        {Path::circle({0, -6}, 19).scaled(1.1, 0.9).add(Path::circle({0, -9}, 11).scaled(-1.15, 0.95)), Body},
        {studs({{-15, 0}, {15, 0}, {-8, 6}, {8, 6}}), Trim, 2},
        {jewel({0, -9}, 4.5), Gem, 6},
        {shape("M0 10 L9 22 L0 37 L-9 22 Z"), Gem},
        {Path::circle({0, 10}, 4), Trim}, {Path::circle({0, -21}, 4.2), Gem, 3}}};
}

// The round parts are stacked from large to small, 28, 22.5 and 19.5, so each leaves a band of the
// one below. The twelve-pointed star behind them has its inner corners at 27, inside the case, so
// only its points stick out.
Kind meter() {
    return {"KiMeter", "KI METER", 0, {
        {pair(kWing).moved({1, -6}), Pale, 7},
        {Path::star({0, 1}, 12, 36, 27), Trim, 5},
        {Path::roundRect({-6, -35, 12, 10}, 2), Trim},
        {pair("M16 -22 L22 -29 L29 -22 L22 -16 Z"), Trim, 2},
        {pair("M24 -8 L35 -5 L35 9 L24 12 Z"), Gem, 4},
        {Path::circle({0, 1}, 28), Body}, {Path::circle({0, 1}, 22.5), Trim, 3}, {Path::circle({0, 1}, 19.5), Dark},
        {shape("M-16 5 C-19 -21 19 -21 16 5 L10 4 C11 -12 -11 -12 -10 4 Z"), Gem},
        {shape("M-12 -9 L-7 -5 M0 -14 L0 -8 M12 -9 L7 -5"), Seam},
        {shape("M-3 5 L13 -12 L3 9 Z"), Pale}, {Path::circle({0, 7}, 3.6), Trim},
        {jewel({0, 27}, 8), Trim, 6}, {jewel({0, 27}, 4.6), Gem, 3}}};
}
// clang-format on

void drawObject(Canvas& canvas, const Kind& kind, const Grade& grade, int star, Color ink) {
    const Placed placed(canvas, {0, -4}, 0.96, kind.tilt);
    const Tone tones[] = {grade.body, grade.trim, grade.gem, kDarkTone, kPaleTone};
    // All the thick outlines go down before any fill. The fills then cover the inner half of each
    // line and the lines between overlapping pieces, which leaves a heavy contour round the whole
    // item. In a single loop each piece would draw its thick line over its neighbours.
    for (const Piece& piece : kind.pieces)
        if (star >= piece.fromStar) canvas.stroke(piece.shape, ink, 4.4);
    for (const auto& [outline, stuff, fromStar] : kind.pieces) {
        if (star < fromStar) continue;
        // Seam must be caught here, as its index would lie past the end of `tones`. For the rest,
        // the 3.2 is capped at a quarter of the height: the glove's wrist band, 6 high, gets 1.5.
        if (stuff == Seam)
            canvas.stroke(outline, ink, 1.2);
        else
            cel(canvas, outline, tones[static_cast<int>(stuff)], std::min(3.2, outline.bounds().height / 4), 1, ink);
    }
}

void drawPips(Canvas& canvas, int count) {
    // Up to five pips stand 14 apart; more are squeezed into 82 units. Eight get a step of 10.25
    // and run from -35.9 to 35.9, centred on the plate.
    const double step = std::min(14.0, 82.0 / count);
    for (int i = 0; i < count; ++i)
        cel(canvas, Path::star({(i - (count - 1) / 2.0) * step, 38}, 5, 6.2, 3.1), kGoldTone, 1, 1.2);
}

void drawItem(Canvas& canvas, const Kind& kind, int star) {
    constexpr Point kGlints[] = {{-33, -32}, {34, 20}, {31, -35}, {-35, 17}};
    // `star` must lie between 1 and the number of grades, as nothing checks it here.
    const Grade& grade = kGrades[star - 1];
    // Rays start at star 3 with six and reach sixteen at star 8; the rim turns from steel to gold
    // at star 5.
    plate(canvas, grade.field, star > 4 ? kGoldTone : kSteelTone, star > 2 ? 2 * star : 0, [&](Canvas& layer) {
        drawObject(layer, kind, grade, star, kInk);
        // Nothing sparkles up to star 4. Star 6 has two glints, of 7 and 6, and star 8 uses all
        // four places, so a ninth grade would need a fifth entry in kGlints.
        for (int i = 0; i < star - 4; ++i)
            sparkle(layer, kGlints[i], 7 - i);
        drawPips(layer, star);
    });
}

void drawSlot(Canvas& canvas, const Kind& kind) {
    constexpr Tone kGhost = tone(0x6d68ac, 0x575296, 0x484382);
    plate(canvas, tone(0x2c2860, 0x211d4c, 0x151233), kGhost, 0, [&](Canvas& layer) {
        {
            // The braces end this placement before the caption, which would otherwise be shrunk
            // and shifted with the item.
            const Placed placed(layer, {0, -2}, 0.85);
            drawObject(layer, kind, {kGhost, kGhost, kGhost, kGhost}, 2, rgb(0x1a1640));
        }
        caption(layer, kind.word, 14, {0, 35}, 76, tone(0xc9c5f5, 0xa5a0e0, 0));
    });
}

}  // namespace

void addItems(Catalogue& catalogue) {
    // The list of kinds lives only as long as this loop, so the pictures capture copies of the
    // kind and can be drawn later. Each kind yields ten pictures: eight stars, a slot and a text,
    // such as Glove1Sao, GloveSlot and GloveText.
    for (const Kind& kind : {glove(), armor(), boot(), goggles(), earring(), meter()}) {
        const std::string name = kind.name;
        for (int star = 1; star <= static_cast<int>(std::size(kGrades)); ++star)
            catalogue.picture(fmt::format("{}{}Sao", name, star), kItemSize, kItemSize,
                              [kind, star](Canvas& canvas) { drawItem(canvas, kind, star); });
        catalogue.picture(name + "Slot", kItemSize, kItemSize, [kind](Canvas& canvas) { drawSlot(canvas, kind); });
        // Copying the pointer is enough here, since the words are string literals and outlive the
        // loop.
        catalogue.picture(name + "Text", 220, 44, [word = kind.word](Canvas& canvas) {
            caption(canvas, word, 34, canvas.middle(), 204, kGoldTone);
        });
    }
}

}  // namespace qv::art::world
