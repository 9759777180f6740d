// The two help pictures: the controls, shown before a fight, and the combos, shown from the pause menu.
#include <fmt/core.h>

#include <algorithm>

#include "interface/controls.h"
#include "interface/paint.h"
#include "interface/parts.h"

namespace qv::art::ui {
namespace {

// Body colour of the explanatory lines in both pictures; titles take tone::kGold instead.
constexpr Color kBody = rgb(0xdcd9ff);

// One cell of the controls grid. The number of keys varies, so they sit in a vector, and that is
// why kLessons is const rather than constexpr.
struct Lesson {
    const char* button;
    const char* title;
    std::vector<const char*> keys;
    const char* lines[2];
};

// Order sets the place: entries fill the grid left to right, then down. Eight of them make four
// rows ending at y 682, level with the Move well; a ninth would start at 692 and run off the 724
// high picture.
const Lesson kLessons[] = {
    {"F0", "Fight", {"J"}, {"Tap again after each hit", "to chain five blows."}},
    {"A", "Shot", {"K"}, {"Fire a small ki shot.", "It reaches a distant foe."}},
    {"E", "Charge", {"L"}, {"Hold to gather ki for", "skills and higher forms."}},
    {"S", "Menu", {"I"}, {"Open your skills once", "you have enough ki."}},
    {"Spec1", "Skills", {"1", "2", "3"}, {"Unleash a skill from", "the open menu."}},
    {"Trans1", "Form", {"T"}, {"Charge to full ki, then", "rise to your next form."}},
    {"D", "Defend", {"Space"}, {"Guard or counter. Tap", "fast in a beam struggle."}},
    {"Combo0", "Combo", {"K"}, {"Finish a chain of one", "to four hits in style."}},
};

// The floor of 36 equals the cap's height, so a short label gets a square cap. A label wider than
// 14 stretches it, keeping 11 free on each side. The size 22 must match the one drawKeycap draws
// with.
double keycapWidth(const char* key) {
    return std::max(36.0, narrowFont().width(key, 22) + 22);
}

// The face stops 6 short of the cap's bottom, which leaves a dark lip there. The face is returned,
// not the whole cap, because its centre lies 2.5 above the given middle and labels must be centred
// on it.
Rect drawBlankKeycap(Canvas& canvas, Point middle, double width) {
    const Rect area = around(middle, width, 36), top{area.x + 2, area.y + 1, width - 4, 29};
    canvas.outlined(Path::roundRect(area, 7), rgb(tone::kSteel.dark), 2);
    canvas.fill(Path::roundRect(top, 6), shaded(tone::kSnow, top));
    return top;
}

// The cap is painted while the arguments are worked out, so it is already there when the letters
// are filled on top.
void drawKeycap(Canvas& canvas, const char* key, Point middle) {
    canvas.fill(narrowFont().centred(key, 22, drawBlankKeycap(canvas, middle, keycapWidth(key)).middle()), kInk);
}

void drawLesson(Canvas& canvas, const Lesson& lesson, Rect area) {
    drawWell(canvas, area, 14);
    drawActionButton(canvas, lesson.button, {area.x + 68, area.middle().y}, 114);
    const double left = area.x + 138;
    // drawTitle centres its words, so half their width is added to make them start at the left
    // edge.
    drawTitle(canvas, lesson.title, {left + titleWidth(lesson.title, 29) / 2, area.y + 32}, 29, 0, tone::kGold);
    // Caps are laid from the right edge inwards, hence the reverse walk that keeps them in reading
    // order. With a right edge of 772 and caps 36 wide, 3 is centred at 754, 2 at 711 and 1 at
    // 668.
    double right = area.right() - 14;
    for (auto key = lesson.keys.rbegin(); key != lesson.keys.rend(); ++key) {
        drawKeycap(canvas, *key, {right - keycapWidth(*key) / 2, area.y + 32});
        right -= keycapWidth(*key) + 7;
    }
    drawTextFrom(canvas, lesson.lines[0], {left, area.y + 74}, 24, kBody);
    drawTextFrom(canvas, lesson.lines[1], {left, area.y + 103}, 24, kBody);
}

void drawMoveLesson(Canvas& canvas, Rect area) {
    struct Direction {
        const char* key;
        Point place;
        double degrees;
    };
    // Offsets of 43 are a 36 wide cap plus a gap of 7. With y down, -90 degrees turns the
    // right-pointing arrow up.
    constexpr Direction kDirections[] = {{"W", {0, -43}, -90}, {"A", {-43, 0}, 180}, {"S", {}, 90}, {"D", {43, 0}, 0}};

    drawWell(canvas, area, 14);
    const double x = area.middle().x;
    drawTitle(canvas, "Move", {x, area.y + 32}, 29, 0, tone::kGold);
    drawPad(canvas, {x, area.y + 158}, 196);
    for (const Direction& direction : kDirections) {
        // Two crosses of keys share this centre, letters 74 to the right and arrows 74 to the
        // left. Each is 122 wide, so 26 stays free between them.
        const Point place = Point{x, area.y + 334} + direction.place;
        drawKeycap(canvas, direction.key, place + Point{74, 0});
        const Point arrow = drawBlankKeycap(canvas, place - Point{74, 0}, 36).middle();
        canvas.fill(Path::parse("M9 0 L-6 8 L-6 -8 Z").rotated(direction.degrees).moved(arrow), kInk);
    }
    double y = area.y + 388;
    for (const char* line : {"Left and right to walk.", "Tap twice to run.", "Up to fly, down to land."}) {
        drawText(canvas, line, {x, y}, 24, kBody);
        y += 30;
    }
    drawRule(canvas, {x, area.bottom() - 72}, area.width - 30, rgb(tone::kGold.base, 0.6));
    drawTitle(canvas, "Pause", {x - 26, area.bottom() - 36}, 29, 0, tone::kGold);
    drawKeycap(canvas, "P", {x + 56, area.bottom() - 36});
}

// Each rule runs from 25 to 275 beyond the words. On the 1020 wide picture that leaves room for
// words up to 470 wide.
void drawHeading(Canvas& canvas, const char* words, double y) {
    const double x = canvas.middle().x, reach = titleWidth(words, 54) / 2;
    drawTitle(canvas, words, {x, y}, 54, 0, tone::kGold);
    for (const double side : {-1, 1}) {
        drawRule(canvas, {x + side * (reach + 150), y}, 250, rgb(tone::kGold.base));
        drawJewel(canvas, {x + side * (reach + 36), y}, 10);
    }
}

void drawControlsHelp(Canvas& canvas) {
    canvas.paint(rgb(tone::kShadow.dark));
    drawPanel(canvas, canvas.area().inset(6));
    drawHeading(canvas, "How to Play", 66);
    drawMoveLesson(canvas, {38, 116, 316, 566});
    int index = 0;
    for (const Lesson& lesson : kLessons) {
        // Integer division gives the row: index 5 lands in column 1, row 2, at x 798, y 404. The
        // steps leave gaps of 12 across and 10 down.
        drawLesson(canvas, lesson, {366.0 + index % 2 * 432, 116.0 + index / 2 * 144, 420, 134});
        ++index;
    }
}

void drawChain(Canvas& canvas, int hits, Rect area) {
    constexpr int kFullChain = 5;
    constexpr double kStep = 76;
    drawWell(canvas, area, 12);
    const double y = area.middle().y;
    double x = area.x + 48;
    for (int hit = 0; hit < hits; ++hit, x += kStep)
        drawActionButton(canvas, "F0", {x, y}, 70);
    // After the loop x is the next free slot, which the finisher takes. Two hits from an area at x
    // 32 stand at 80 and 156, then the plus at 212 and Combo0 at 268.
    if (hits < kFullChain) {
        drawIcon(canvas, icon::kPlus, {x - 20, y}, 24);
        drawActionButton(canvas, "Combo0", {x + 36, y}, 70);
    }
    drawTitle(canvas, hits < kFullChain ? fmt::format("Combo {}", hits) : "Full Chain", {area.right() - 112, y}, 29, 0,
              tone::kGold);
}

void drawComboHelp(Canvas& canvas) {
    struct Tip {
        const char* title;
        const char* key;
        const char* lines[4];
    };
    constexpr Tip kTips[] = {
        {"Chain",
         "J",
         {"Land a hit, then tap Fight", "again within a second.", "Up to five blows follow", "one another."}},
        {"Combo",
         "K",
         {"After one to four hits,", "tap Combo to finish.", "It does not work while", "your foe is guarding."}},
    };

    drawPanel(canvas, canvas.area());
    drawHeading(canvas, "Combos", 56);
    // The upper bound must agree with kFullChain in drawChain, which gives the last row its other
    // title.
    for (int hits = 1; hits <= 5; ++hits)
        drawChain(canvas, hits, {32, 16.0 + hits * 86, 640, 80});
    // Two tips with a step of 215 end at y 526, level with the fifth chain.
    Rect area{684, 102, 304, 209};
    for (const Tip& tip : kTips) {
        drawWell(canvas, area, 12);
        drawTitle(canvas, tip.title, {area.middle().x - 26, area.y + 36}, 29, 0, tone::kGold);
        drawKeycap(canvas, tip.key, {area.middle().x + 64, area.y + 36});
        double y = area.y + 84;
        for (const char* line : tip.lines) {
            drawText(canvas, line, {area.middle().x, y}, 24, kBody);
            y += 30;
        }
        area.y += 215;
    }
    drawText(canvas, "Tap anywhere to go on", {canvas.middle().x, 552}, 24, rgb(tone::kEmerald.base));
}

}  // namespace

// The sizes belong to the fixed coordinates above: they leave side margins of 38 in the first
// picture and 32 in the second.
void addHelp(Catalogue& catalogue) {
    catalogue.picture("BgHelp", 1256, 724, drawControlsHelp);
    catalogue.picture("BgHelpCombo", 1020, 590, drawComboHelp);
}

}  // namespace qv::art::ui
