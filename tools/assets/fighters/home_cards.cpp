/*
 * Paints the cards of the table in addHomeCards and registers them with the catalogue. A card is
 * built back to front inside one frame: sky, islands and clouds, then the actors with their halos,
 * then the caption, so that the words stay readable over the bodies. Looks and poses are fetched
 * when a card is drawn, not when it is registered.
 */
#include "core/font.h"
#include "core/noise.h"
#include "fighters/backdrop.h"
#include "fighters/cast.h"
#include "fighters/figure.h"
#include "fighters/portraits.h"

namespace qv::art::figure {
namespace {

constexpr int kWidth = 450;
// The caption's band spans y 150 to 150 + 105 = 255, so it has to change together with this
// height.
constexpr int kHeight = 255;

struct Actor {
    const char* id;
    // Must be a name from the table in pose.cpp, or poseFor throws while the card is being drawn.
    const char* pose;
    Point head;
    double zoom;
};

struct Card {
    // Also seeds the clouds, so renaming a card rearranges them.
    const char* name;
    const char* word;
    const char* motto;
    std::uint32_t zenith, horizon;
    Point sun;
    std::vector<Actor> actors;
};

void drawIsland(Canvas& canvas, Point top, double radius, Color haze, double distance) {
    static const Contour rock = "-1,0! -0.8,0.4! -0.55,0.45! -0.3,0.95! -0.1,0.8! 0.1,1.3! 0.4,0.65! 0.7,0.55! 1,0!";
    static const Contour shade = "0.2,0! 0.1,1.3! 0.4,0.65! 0.7,0.55! 1,0!";
    static const Contour turf = "-1.08,0.02! -0.6,-0.16 0.5,-0.17 1.08,0.02! 0.6,0.16! 0.3,0.1! -0.1,0.2! -0.5,0.1!";
    static const Contour crystal = "-0.2,-0.1! -0.45,-0.55! -0.15,-0.35! -0.05,-1! 0.18,-0.4! 0.42,-0.6! 0.25,-0.1!";
    const auto paint = [&](const Contour& shape, std::uint32_t color) {
        canvas.fill(shape.mapped(Frame{top, 0, {radius, radius}}).path(), mix(rgb(color), haze, distance));
    };
    // The shade goes over the right of the rock, and the turf comes last to hide the foot of the
    // crystal.
    paint(rock, 0x6a4f7a);
    paint(shade, 0x44335f);
    paint(crystal, 0xb8f6ff);
    paint(turf, 0x58c46a);
}

void drawSky(Canvas& canvas, const Card& card) {
    const Color horizon = rgb(card.horizon);
    canvas.paint(Paint::vertical(0, kHeight, rgb(card.zenith), horizon));
    // Eighteen wedges of 9 degrees with gaps of 11. The card's diagonal is about 517, so at a
    // length of 600 their far ends are out of sight.
    for (int angle = 0; angle < 360; angle += 20) {
        canvas.fill(Path::polygon({card.sun, card.sun + polar(600, angle), card.sun + polar(600, angle + 9)}),
                    kWhite.alpha(0.08));
    }
    canvas.light(card.sun, 170, horizon.lighter(0.7));
    const Color haze = mix(horizon, rgb(card.zenith), 0.4);
    drawIsland(canvas, {150, 52}, 22, haze, 0.6);
    drawIsland(canvas, {410, 60}, 30, haze, 0.5);
    drawIsland(canvas, {66, 92}, 50, haze, 0.25);
    Random random(card.name);
    // Neighbouring centres are at most 26 + 14 = 40 apart across and 24 in height, about 47 in
    // all. That is less than two of the smallest radii (48), so the bank of clouds has no gaps.
    for (int x = 0; x < kWidth; x += 26) {
        const Point at{x + random.between(0, 14), random.between(212, 236)};
        canvas.fill(Path::circle(at, random.between(24, 42)), horizon.lighter(0.6).alpha(0.55));
    }
}

void drawCaption(Canvas& canvas, const Card& card) {
    const Color night = rgb(0x141038);
    canvas.fill(Path::rect({0, 150, kWidth, 105}), Paint::vertical(150, 235, night.alpha(0), night.alpha(0.85)));
    const Path word = Font::display().outline(card.word, 54, 1).moved({24, 212});
    canvas.outlined(word.moved({0, 3}), kInk, 4.5);
    canvas.outlined(word, Paint::vertical(178, 212, rgb(0xfffbe0), rgb(0xffb81f)), 4);
    canvas.outlined(Font::text().outline(card.motto, 19, 0.4).moved({26, 238}), kWhite, 2.2);
}

void drawCard(Canvas& canvas, const Card& card) {
    drawFramed(canvas, 24, 6, [&] {
        drawSky(canvas, card);
        for (const Actor& actor : card.actors) {
            const Look& look = lookOf(actor.id);
            drawHaloed(canvas, rgb(look.palette.energy).lighter(0.5), [&](Canvas& layer) {
                drawBust(layer, look, poseFor(look, actor.pose), actor.head, actor.zoom);
            });
        }
        drawCaption(canvas, card);
    });
}

}  // namespace

void addHomeCards(Catalogue& catalogue) {
    // clang-format off
    static const Card cards[] = {
        {"MapBt", "STORY", "Cross the floating isles", 0x1f6fe0, 0xa8ecff, {330, 110},
            {{"Verud", "damngang_02", {280, 78}, 1.6}}},
        {"ArenaBt", "ARENA", "Climb the ladder of rivals", 0xb8243f, 0xffc25a, {235, 105},
            {{"Vegeta", "damngang_04", {330, 84}, -1.15}, {"Gohan", "dangang_02", {96, 62}, 1.1}}},
        {"BossBt", "LEGEND", "Face the six great bosses", 0x23104f, 0xc94fd9, {300, 100},
            {{"XicorOzt3", "luyenluc_00", {305, 84}, 1.3}}},
        {"TeamBt", "TEAM", "Fight side by side", 0x0c6f78, 0xb8f58a, {280, 110},
            {{"Trunk", "idle_00", {160, 92}, -1.05}, {"Gotenks", "idle_00", {380, 108}, 1.15},
             {"Cell", "idle_00", {272, 72}, 1.15}}},
    };
    // clang-format on
    for (const Card& card : cards) {
        // The callback keeps a reference to the row, which is why the table is static: it outlives
        // this call.
        catalogue.picture(card.name, kWidth, kHeight, [&card](Canvas& canvas) { drawCard(canvas, card); });
    }
}

}  // namespace qv::art::figure
