// The cards of the lists: arena opponents, team maps, legend bosses, skills and shop goods, and their empty places.
#include "core/noise.h"
#include "interface/paint.h"
#include "interface/parts.h"
#include "interface/picture_table.h"

namespace qv::art::ui {
namespace {

// Registers the cards and empty places of the game's lists as named pictures. Arena tiles, team
// cards and skill rows come from small tables of colours with a shared painter per table; the rest
// are listed in kCards with their own functions. The card painters draw a plate or panel first and
// clip the canvas to the outline it returns, so light, rays and spires drawn later may run over
// the edge. Coordinates are mostly fixed numbers, so they belong to the picture sizes given at
// registration.
constexpr Tone kAsh{0x5c6088, 0x34375a, 0x191a33};
constexpr Tone kEmber{0xd8483f, 0x86203a, 0x360f2c};
constexpr Tone kSea{0x348ae0, 0x1e4a9e, 0x141c52};
constexpr Tone kOrchid{0xd653c0, 0x7c2796, 0x2f1257};
constexpr Tone kMoss{0x35ad7c, 0x1a6a5c, 0x10303f};
constexpr Color kFaint = rgb(0x8f88f0, 0.55);

// Crystal spires standing on the bottom of the area.
void drawSpires(Canvas& canvas, Rect area, Color color, std::string_view seed) {
    // The generator is seeded from the text, so a picture gets the same spires on each run.
    // Adding, removing or reordering a draw from it changes the spires that follow.
    Random random(seed);
    // Feet start at the left edge and advance by 16 to 34, so an area 180 wide holds 6 to 12
    // spires. Half-widths and tilt can carry a spire past the sides of the area, and callers rely
    // on their clip to trim it.
    for (double x = area.x; x < area.right(); x += random.between(16, 34)) {
        const double height = area.height * random.between(0.3, 1);
        const double half = random.between(9, 17), tilt = random.between(-14, 14);
        const Point foot{x, area.bottom()}, tip{x + tilt, area.bottom() - height};
        // The shoulders lie one half-width to either side of the tip and one and a half below it:
        // with half at 10 they are 10 out and 15 down.
        const Point left = tip + Point{-half, half * 1.5}, right = tip + Point{half, half * 1.5};
        canvas.fill(Path::polygon({foot - Point{half, 0}, left, tip, right, foot + Point{half, 0}}), color);
        // A faint white over the half left of the line from tip to foot makes the flat shape look
        // like a crystal with two faces.
        canvas.fill(Path::polygon({foot - Point{half, 0}, left, tip, foot}), kWhite.alpha(0.07));
    }
}

struct ArenaTile {
    const char* name;
    Tone face, edge;
};

constexpr ArenaTile kArenaTiles[] = {
    {"MapBlack", kAsh, tone::kSteel},
    {"MapRed", kEmber, tone::kGold},
    {"MapBlue", kSea, tone::kGold},
    {"MapPink", kOrchid, tone::kGold},
};

void drawArenaTile(Canvas& canvas, const ArenaTile& tile) {
    // The clip stays in force for the rest of the painter, so it has to be set before the rays and
    // spires.
    canvas.clip(drawPanel(canvas, {0, 14, 220, 616}, tile.face, tile.edge));
    drawRays(canvas, at(canvas, 0, 93), 170, kWhite.alpha(0.35));
    // The area ends at y 616, 14 above the panel's lower edge at 630. The tile's name is the seed,
    // so renaming a tile also changes its scenery.
    drawSpires(canvas, {24, 470, 180, 146}, rgb(tile.face.base, 0.8), tile.name);
    // Offsets count from the canvas middle with y upwards, while rectangles count from the top
    // left with y downwards. On a canvas 630 high, 248 is therefore y 67 and -24 is y 339.
    drawWell(canvas, around(at(canvas, 0, 248), 194, 46));
    drawWell(canvas, around(at(canvas, 0, -24), 194, 38));
    drawRule(canvas, at(canvas, 0, -134), 190, rgb(tile.edge.base, 0.8));
    drawText(canvas, "REWARD", at(canvas, 0, -158), 23, rgb(tile.edge.light));
}

struct TeamCard {
    const char* name;
    const char* word;
    Tone face, edge;
    // A locked map shows no drops, so its card has no caption for them.
    bool drops = true;
};

constexpr TeamCard kTeamCards[] = {
    {"MapTeam1", "Normal", kMoss, tone::kGold},
    {"MapTeam2", "Hard", kSea, tone::kGold},
    {"MapTeam3", "Boss", kEmber, tone::kGold},
    {"MapTeamLock", "Locked", kAsh, tone::kSteel, false},
};

void drawTeamCard(Canvas& canvas, const TeamCard& card) {
    canvas.clip(drawPlate(canvas, canvas.area(), card.face, card.edge, 18));
    canvas.light(at(canvas, -210, 4), 130, rgb(card.face.light));
    canvas.light(at(canvas, 200, -50), 170, rgb(card.face.light, 0.8));
    // Two ranges for depth: the taller, lighter one goes first and the lower, darker one covers
    // its feet. Different seeds, the word and the name, keep their outlines from matching. Both
    // areas end at x 570, 10 past the card, where the clip cuts them.
    drawSpires(canvas, {330, 30, 240, 110}, rgb(card.face.base, 0.9), card.word);
    drawSpires(canvas, {150, 80, 420, 60}, rgb(card.face.dark, 0.9), card.name);
    // Adding half the title's width to -144 makes the words share a left edge, at x 136 of the 560
    // wide card. Both uses of 30 must stay equal or the edge shifts with the word's length.
    drawTitle(canvas, card.word, at(canvas, -144 + titleWidth(card.word, 30) / 2, 42), 30, 0, card.edge);
    if (card.drops) drawText(canvas, "DROP", at(canvas, -124, -16), 18);
}

struct SkillRow {
    const char* name;
    Tone face, edge;
};

constexpr SkillRow kSkillRows[] = {
    {"SkillSelectGreen", {0x236f78, 0x1a465e, 0x14284a}, tone::kEmerald},
    {"SkillSelectLock", {0x35375a, 0x262842, 0x191a33}, tone::kSlate},
    {"SkillSelected", {0x7a3aa8, 0x4c2380, 0x2a1257}, tone::kGold},
};

void drawSkillRow(Canvas& canvas, const SkillRow& row) {
    canvas.clip(drawPlate(canvas, canvas.area(), row.face, row.edge, 16));
    // The light takes the edge colour, so the frame's tone also tints the left end of the row,
    // around x 82 of 924.
    canvas.light(at(canvas, -380, 0), 150, rgb(row.edge.base, 0.5));
    drawSpires(canvas, {620, 60, 310, 96}, rgb(row.face.light, 0.35), row.name);
}

void drawGoodsCell(Canvas& canvas, Tone face, Tone edge) {
    canvas.clip(drawPlate(canvas, canvas.area(), face, edge, 16));
    drawRays(canvas, at(canvas, 0, 21), 135, kWhite.alpha(0.4));
    // The band fills the cell's lowest 53, from 152 to 205, and is painted after the rays so that
    // it darkens them. These numbers fit the 210 x 205 size in kCards.
    canvas.fill(Path::rect({0, 152, 210, 53}), kInk.alpha(0.7));
    // At 230 the rule is wider than the cell's 210, so the clip cuts its ends and it runs from
    // edge to edge.
    drawRule(canvas, {105, 152}, 230, rgb(edge.base));
}

void drawLegendInfo(Canvas& canvas) {
    canvas.clip(drawPlate(canvas, canvas.area(), tone::kNight, tone::kGold, 14));
    const double width = canvas.width();
    canvas.fill(Path::rect({0, 0, width, 55}), rgb(tone::kViolet.dark, 0.6));
    // The extra 4 pushes both ends 2 past the card, where the clip removes them. The rule lies on
    // the lower edge of the 55 high heading band.
    drawRule(canvas, {width / 2, 55}, width + 4, rgb(tone::kGold.base, 0.7), 1.5);
}

void drawLegendLock(Canvas& canvas) {
    // No plate is drawn here: the half-transparent ink lets whatever lies under the picture show
    // through.
    canvas.fill(Path::cutRect(canvas.area(), 14), kInk.alpha(0.66));
    drawIcon(canvas, icon::kLock, canvas.middle(), 78);
}

void drawEmptyPlace(Canvas& canvas) {
    // The common ground of the empty places. The returned outline is not used as a clip, so
    // callers must keep their own drawing inside the plate.
    drawPlate(canvas, canvas.area().inset(2), tone::kShadow, tone::kIndigo, 20);
}

void drawMarkedPlace(Canvas& canvas, const Icon& mark, double size, Color color) {
    drawEmptyPlace(canvas);
    drawWatermark(canvas, mark, canvas.middle(), size, color);
}

void drawTeamPlace(Canvas& canvas) {
    drawEmptyPlace(canvas);
    canvas.light(canvas.middle(), 84, kFaint.alpha(0.4));
    drawText(canvas, "+ ADD HERO", at(canvas, 0, -66), 22, rgb(tone::kEmerald.base));
}

void drawItemPlace(Canvas& canvas) {
    drawEmptyPlace(canvas);
    drawBrackets(canvas, canvas.area().inset(16), 28, 5, tone::kIndigo);
    // The light comes before the key because its middle would otherwise wash over it. With a reach
    // of 66 against the key's radius of 40, a ring of 26 remains visible. Light, key and plus
    // share the offset 14 and should move together.
    canvas.light(at(canvas, 0, 14), 66, rgb(tone::kEmerald.base, 0.45));
    drawRoundKey(canvas, at(canvas, 0, 14), 40, tone::kGreen, tone::kGold);
    drawIcon(canvas, icon::kPlus, at(canvas, 0, 14), 42);
    drawTitle(canvas, "Add", at(canvas, 0, -48), 30);
}

// Cyan, because the best items have gold frames of their own.
void drawSelection(Canvas& canvas) {
    const Rect area = canvas.area().inset(5);
    // Half of the 7 wide line lies outside its path, so its outer side is 5 + 3 - 3.5 = 4.5 from
    // the picture's edge, which leaves the glow some room.
    canvas.stroke(Path::cutRect(area.inset(3), 14), rgb(tone::kCyan.light), 7);
    // The glow is made from what is already on the canvas, so it follows the stroke and precedes
    // the brackets, which stay sharp.
    canvas.glow(rgb(tone::kCyan.base), 7, 3);
    drawBrackets(canvas, area.inset(-2), 52, 13, tone::kCyan);
}

// The mark over a chosen item keeps to the outer rim of the box, clear of the item's star row along its lower edge.
void drawItemSelection(Canvas& canvas) {
    const Rect area = canvas.area().inset(2);
    // The inset of 2.5 is half the line's width, so the stroke's outer side falls exactly on the
    // area and its inner side 5 further in.
    canvas.stroke(Path::cutRect(area.inset(2.5), 14), rgb(tone::kCyan.light), 5);
    canvas.glow(rgb(tone::kCyan.base), 6, 3);
    drawBrackets(canvas, area, 40, 8, tone::kCyan);
}

void drawWornBadge(Canvas& canvas) {
    // With a radius of 32 the badge reaches x 176 and y 4, which leaves 4 free at the right and
    // top of the 180 picture.
    const Point badge{144, 36};
    drawRoundKey(canvas, badge, 32, tone::kGreen, tone::kSnow);
    drawIcon(canvas, icon::kCheck, badge, 36);
}

void drawSoldStamp(Canvas& canvas) {
    // Moving the origin to the middle before turning makes the stamp rotate about its own centre;
    // the {} positions below then mean that centre. Turned by 16 degrees, a 170 x 56 plate is
    // about 179 wide and just fits the 180 picture.
    canvas.translate(canvas.middle());
    canvas.rotate(-16);
    drawPlate(canvas, around({}, 170, 56), tone::kRed, tone::kSnow, 10);
    drawTitle(canvas, "Sold Out", {}, 30, 144);
}

// Goods that come in a bundle.
void drawBundle(Canvas& canvas, const Icon& goods, Tone tone) {
    // The rays spread beyond the plate, so the clip must already be set when they are drawn.
    canvas.clip(drawPlate(canvas, canvas.area().inset(2), tone, tone::kGold, 20));
    const Point middle = at(canvas, 0, -22);  // The shop writes the amount above it.
    drawRays(canvas, middle, 125, kWhite.alpha(0.6));
    drawIcon(canvas, goods, middle, 104);
    drawSparkle(canvas, at(canvas, 60, 22), 14);
    drawSparkle(canvas, at(canvas, -54, -50), 10);
}

// Painters that need nothing but the canvas are named directly; the others are wrapped in lambdas
// that capture nothing and fix the icon, size or colours. A size changed here may need new
// coordinates in its painter.
constexpr Picture kCards[] = {
    {"BgItemShop", 210, 205, [](Canvas& canvas) { drawGoodsCell(canvas, tone::kIndigo, tone::kGold); }},
    {"BgItemShopSelect", 210, 205, [](Canvas& canvas) { drawGoodsCell(canvas, tone::kOrange, tone::kSnow); }},
    // Wide enough for the longest boss name, which the map writes from a fixed left edge.
    {"BgInfoLegend", 182, 190, drawLegendInfo},
    {"LegendLock", 176, 198, drawLegendLock},
    {"SelectMapLegend", 194, 212, drawSelection},
    {"ItemSelected", 180, 180, drawItemSelection},
    {"Slots", 180, 180, [](Canvas& canvas) { drawMarkedPlace(canvas, icon::kCrystal, 76, kFaint.alpha(0.14)); }},
    {"SlotLock", 180, 180, [](Canvas& canvas) { drawMarkedPlace(canvas, icon::kLock, 70, kFaint.alpha(0.25)); }},
    {"SelectItemBt", 180, 180, drawItemPlace},
    {"AvatarLock", 156, 156, [](Canvas& canvas) { drawMarkedPlace(canvas, icon::kLock, 92, rgb(0xa5afd2)); }},
    {"SelectIcon", 190, 220, drawTeamPlace},
    // Wide enough to hold the result word, which begins at the middle of the screen, 174 left of the picture's.
    {"ItemMix5Sao", 390, 180, [](Canvas& canvas) { drawBrackets(canvas, canvas.area().inset(3), 36, 7, tone::kGold); }},
    {"UsedSelect", 180, 180, drawWornBadge},
    {"Expired", 180, 180, drawSoldStamp},
    {"ItemKey", 180, 180, [](Canvas& canvas) { drawBundle(canvas, icon::kKey, kOrchid); }},
    {"RaidShop", 180, 180, [](Canvas& canvas) { drawBundle(canvas, icon::kTicket, kSea); }},
};

}  // namespace

void addCards(Catalogue& catalogue) {
    // The sizes passed here are those the three painters' fixed coordinates assume. The captured
    // references stay valid because the tables have static storage.
    for (const ArenaTile& tile : kArenaTiles)
        catalogue.picture(tile.name, 220, 630, [&tile](Canvas& canvas) { drawArenaTile(canvas, tile); });
    for (const TeamCard& card : kTeamCards)
        catalogue.picture(card.name, 560, 140, [&card](Canvas& canvas) { drawTeamCard(canvas, card); });
    for (const SkillRow& row : kSkillRows)
        catalogue.picture(row.name, 924, 155, [&row](Canvas& canvas) { drawSkillRow(canvas, row); });
    addPictures(catalogue, kCards);
}

}  // namespace qv::art::ui
