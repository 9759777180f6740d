// The panels and bars that the screens lay their text and buttons on.
// A picture is placed by its middle, so a panel that must reach further down than up has a clear margin on top.
#include "interface/paint.h"
#include "interface/parts.h"
#include "interface/picture_table.h"

namespace qv::art::ui {
namespace {

constexpr Color kGoldLine = rgb(tone::kGold.base, 0.75);
constexpr Color kCaption = rgb(0xc9c4ff);

// The whole width of the picture, between two heights from its middle.
Rect between(const Canvas& canvas, double top, double bottom) {
    return {0, at(canvas, 0, top).y, canvas.area().width, top - bottom};
}

void plainPanel(Canvas& canvas) {
    drawPanel(canvas, canvas.area());
}

// Draws a panel with a burst of light inside it.
void litPanel(Canvas& canvas, Rect area, Point middle, double radius, Color light) {
    const Path field = drawPanel(canvas, area);
    const auto saved = canvas.scope();
    canvas.clip(field);
    drawRays(canvas, middle, radius, light.alpha(light.a * 0.6));
    canvas.light(middle, radius * 0.8, light);
}

void listPanel(Canvas& canvas) {
    drawPanel(canvas, between(canvas, 322, -360));
}

void heroPanel(Canvas& canvas) {
    litPanel(canvas, canvas.area(), canvas.middle(), 200, rgb(0x7a6cff, 0.5));
}

void itemDetail(Canvas& canvas) {
    litPanel(canvas, between(canvas, 162, -218), at(canvas, -4, 58), 190, rgb(0x7a6cff, 0.5));
    for (const double y : {-72, -116})
        drawWell(canvas, around(at(canvas, 0, y), 264, 40));
}

void heroStats(Canvas& canvas) {
    drawPanel(canvas, around(at(canvas, 0, 3), 410, 346));
    drawRule(canvas, at(canvas, 0, 114), 380, kGoldLine);
}

void mapDetail(Canvas& canvas) {
    drawPanel(canvas, canvas.area());
    drawWell(canvas, around(at(canvas, 0, -18), 290, 68));
    drawText(canvas, "ITEM DROP", at(canvas, 0, -82), 23, kCaption);
    for (const double x : {-100, 100})
        drawRule(canvas, at(canvas, x, -82), 80, kGoldLine);
    drawRays(canvas, at(canvas, 0, -160), 100, rgb(0x9c8fff, 0.6));
}

void goodsDetail(Canvas& canvas) {
    litPanel(canvas, canvas.area(), at(canvas, 0, 140), 210, rgb(0x7a6cff, 0.55));
    drawWell(canvas, around(at(canvas, 0, -56), 364, 160), 12);
}

void craftResult(Canvas& canvas, Color light) {
    litPanel(canvas, canvas.area(), canvas.middle(), 250, light);
    for (const double y : {112, -112})
        drawRule(canvas, at(canvas, 0, y), 440, kGoldLine);
}

void craftSuccess(Canvas& canvas) {
    craftResult(canvas, rgb(0xffc933, 0.9));
    for (const Point place : {Point{-170, 60}, {150, 78}, {190, -40}, {-135, -70}})
        drawSparkle(canvas, at(canvas, place.x, place.y), 16, rgb(tone::kGold.light));
}

void message(Canvas& canvas) {
    const Path field = drawPanel(canvas, canvas.area().inset(4));
    drawJewel(canvas, {canvas.middle().x, 11}, 9);
    drawJewel(canvas, {canvas.middle().x, canvas.height() - 11.0}, 9);
    canvas.clip(field);
    canvas.light(at(canvas, 0, 90), 300, rgb(0x7a6cff, 0.3));
    for (const double x : {-350, 350})
        drawWatermark(canvas, icon::kCrystal, at(canvas, x, -85), 150, rgb(0x7a6cff, 0.16));
}

void plaque(Canvas& canvas) {
    drawPlate(canvas, around(canvas.middle(), canvas.width() - 16, canvas.height()), tone::kIndigo, tone::kGold, 24);
    for (const double x : {12.0, canvas.width() - 12.0})
        drawJewel(canvas, {x, canvas.middle().y}, 10);
}

void captionBand(Canvas& canvas) {
    const double width = canvas.width();
    canvas.paint(Paint::linear(
        {0, 0}, {width, 0},
        {{0, rgb(0x141038, 0.7)}, {0.3, rgb(0x211b58, 0.95)}, {0.7, rgb(0x211b58, 0.95)}, {1, rgb(0x141038, 0.7)}}));
    for (const double y : {2.0, canvas.height() - 2.0}) {
        canvas.fill(Path::rect(around({width / 2, y}, width, 4)), kInk);
        drawRule(canvas, {width / 2, y}, width * 1.1, rgb(tone::kGold.base), 3);
    }
}

void topBar(Canvas& canvas) {
    drawPlate(canvas, {-30, -30, canvas.width() + 60.0, canvas.height() + 30.0}, tone::kNight, tone::kGold);
}

// Bars above and below a stage picture, and shade at its sides for the text there.
void stageFrame(Canvas& canvas) {
    const double width = canvas.width();
    const Color shade = rgb(tone::kIndigo.dark, 0.7);
    canvas.paint(
        Paint::linear({0, 0}, {width, 0}, {{0, shade}, {0.35, shade.alpha(0)}, {0.65, shade.alpha(0)}, {1, shade}}));
    const double top = at(canvas, 0, 338).y, bottom = at(canvas, 0, -280).y;
    drawPlate(canvas, {-30, -30, width + 60, top + 30}, tone::kNight, tone::kGold);
    drawPlate(canvas, {-30, bottom, width + 60, 180}, tone::kNight, tone::kGold);
    for (const double x : {-36, 0, 36})
        drawJewel(canvas, {width / 2 + x, bottom + 4}, x == 0 ? 15 : 9);
}

void teamPanels(Canvas& canvas) {
    drawPanel(canvas, around(at(canvas, -430, 0), 458, 620));
    drawPanel(canvas, around(at(canvas, 9, 0), 424, 620));
    drawRule(canvas, at(canvas, 9, 204), 390, kGoldLine);
}

// Stands in for the list of heroes until a slot is chosen.
void teamCrest(Canvas& canvas) {
    litPanel(canvas, canvas.area(), at(canvas, 0, 70), 280, rgb(0x5fb4ff, 0.6));
    for (const double side : {1, -1}) {
        const auto saved = canvas.scope();
        canvas.translate(at(canvas, 0, 105));
        canvas.scale(side, 1);
        drawIcon(canvas, icon::kWing, {-102, 0}, 165);
    }
    drawIcon(canvas, icon::kSwords, at(canvas, 0, 35), 215);
    drawIcon(canvas, icon::kShield, at(canvas, 0, 62), 165);
    drawIcon(canvas, icon::kCrystal, at(canvas, 0, 190), 84);
    drawTitle(canvas, "Your Team", at(canvas, 0, -135), 48, 0, tone::kGold);
    drawText(canvas, "Tap a slot to choose a hero", at(canvas, 0, -190), 28, kCaption);
}

void pausePanel(Canvas& canvas) {
    {
        // It is shown at twice its size, so its edge is drawn finer.
        const auto saved = canvas.scope();
        canvas.scale(2 / 3.0);
        drawPanel(canvas, {0, 0, canvas.width() * 1.5, canvas.height() * 1.5});
    }
    drawTitle(canvas, "Paused", at(canvas, 0, 52), 40, 0, tone::kGold);
    drawRule(canvas, at(canvas, 0, 24), 260, kGoldLine, 1.5);
    drawText(canvas, "Resume", at(canvas, -100, -68), 18);
    drawText(canvas, "Help", at(canvas, 0, -68), 18);
    drawText(canvas, "Quit", at(canvas, 100, -68), 18);
}

void skillTitleBand(Canvas& canvas) {
    const Point middle = canvas.middle();
    drawRule(canvas, middle, canvas.width(), rgb(tone::kNight.base, 0.9), 24);
    for (const double y : {-12, 12})
        drawRule(canvas, middle + Point{0, y}, canvas.width(), rgb(tone::kGold.base), 2);
}

// Lets what is drawn die away between two distances from the left.
void fadeOut(Canvas& canvas, double from, double to) {
    canvas.blend(Blend::Mask);
    canvas.paint(Paint::linear({from, 0}, {to, 0}, {{0, kWhite}, {1, kWhite.alpha(0)}}));
}

// Both bars are open to the right, where the numbers on them grow and other panels begin. The value bar starts a
// little inside its picture, so that a long caption that ends where the picture begins stays clear of it.
void valueBar(Canvas& canvas) {
    constexpr double kCaptionGap = 10;
    const Rect area = canvas.area().inset(1);
    canvas.fill(Path::cutRect({area.x + kCaptionGap, area.y, area.width - kCaptionGap, area.height}, 8),
                rgb(0x9a92ff, 0.24));
    fadeOut(canvas, 150, 236);
}

// The plate stays opaque under the last balance of each bar that shows it, which ends at most at 98 % of its width
// (the team result's keys), and fades out only past it.
void currencyBar(Canvas& canvas) {
    drawPlate(canvas, {0, 0, 540, 54}, tone::kShadow, tone::kGold, 14);
    fadeOut(canvas, 486, 496);
}

constexpr Picture kPanels[] = {
    {"BgHeroSelect", 970, 720, listPanel},
    {"BgHeroDetail", 322, 328, heroPanel},
    {"BgItemDetail", 330, 436, itemDetail},
    {"BarMenu", 326, 256, plainPanel},
    {"BarMenuItem", 326, 256, plainPanel},
    {"BgInfo", 410, 352, heroStats},
    {"BgSelectItem", 564, 352,
     [](Canvas& canvas) {
         drawPanel(canvas, {4, 0, 560, 346});
     }},
    {"BgItem", 968, 312, plainPanel},
    {"BgChosenTeam", 384, 620, plainPanel},
    {"BgSelectTeam", 1334, 620, teamPanels},
    {"Dragon", 422, 620, teamCrest},
    {"BgDetailMap", 340, 454, mapDetail},
    {"BgDetailShop", 420, 504, goodsDetail},
    {"BgItemSuccess", 500, 370, [](Canvas& canvas) { craftResult(canvas, rgb(0x7a6cff, 0.55)); }},
    {"BgSuccess", 500, 370, craftSuccess},
    {"BgMessage", 860, 300, message},
    {"BgMessenger", 480, 70, plaque},
    {"BgSelectEnemy", 190, 190, heroPanel},
    {"BgTitleTutorial", 1334, 90, captionBand},
    {"BarMenuTop", 1334, 84, topBar},
    {"BgSelectHero", 1334, 820, stageFrame},
    {"BgSwap", 1230, 240, [](Canvas& canvas) { drawWell(canvas, canvas.area(), 18); }},
    {"UpgradeTab", 860, 52, [](Canvas& canvas) { drawWell(canvas, canvas.area(), 14); }},
    {"BarStat", 236, 40, valueBar},
    {"BarShop", 496, 54, currencyBar},
    {"BlackSceen", 960, 640, [](Canvas& canvas) { canvas.paint(kBlack.alpha(0.6)); }},
    {"PauseImg", 320, 196, pausePanel},
    {"TitleKame", 300, 50, skillTitleBand},
};

}  // namespace

void addPanels(Catalogue& catalogue) {
    addPictures(catalogue, kPanels);
}

}  // namespace qv::art::ui
