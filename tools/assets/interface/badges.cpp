// The small pictures: currency icons, signs, star strips and the marks of the story map.
#include <fmt/core.h>

#include "interface/paint.h"
#include "interface/parts.h"
#include "interface/picture_table.h"

namespace qv::art::ui {
namespace {

struct Sign {
    const char* name;
    int size;
    const Icon& icon;
};

const Sign kSigns[] = {
    {"GemBar", 40, icon::kGem},         {"StarBar", 40, icon::kHonor},
    {"PointBar", 40, icon::kPoint},     {"Key", 42, icon::kKey},
    {"Raid", 46, icon::kTicket},        {"Up", 36, icon::kGain},
    {"Down", 36, icon::kLoss},          {"warning", 80, icon::kWarning},
    {"gift", 80, icon::kGift},          {"unVolume", 80, icon::kMuted},
    {"GoldStar", 96, icon::kStar},      {"BlackStar", 96, icon::kEmptyStar},
    {"HalfArrow", 120, icon::kBecomes}, {"SelectMapAdd", 64, icon::kMarker},
};

struct StarStrip {
    const char* name;  // takes the number of lit stars
    int fewest, most;
    int starSize;
    int lift = 0;  // above the picture's middle, for a strip that would otherwise lie on a face
};

constexpr StarStrip kStarStrips[] = {
    {"Avatar{}Sao", 1, 5, 40}, {"Stat{}Sao", 0, 5, 26, 25}, {"Rank{}Sao", 0, 5, 34},
    {"Skill{}Star", 0, 5, 32}, {"Map{}Star", 0, 3, 32},     {"MapTeam{}Star", 0, 3, 36},
};

void addStarStrip(Catalogue& catalogue, const StarStrip& strip) {
    const double size = strip.starSize;
    for (int lit = strip.fewest; lit <= strip.most; ++lit) {
        catalogue.picture(fmt::format(fmt::runtime(strip.name), lit), strip.most * strip.starSize + 6,
                          strip.starSize + 6 + 2 * strip.lift, [&strip, size, lit](Canvas& canvas) {
                              for (int i = 0; i < strip.most; ++i) {
                                  drawIcon(canvas, i < lit ? icon::kStar : icon::kEmptyStar,
                                           {3 + (i + 0.5) * size, canvas.middle().y - strip.lift}, size);
                              }
                          });
    }
}

// The floating stone that a story opponent stands on.
void drawPedestal(Canvas& canvas, Tone top, Tone rim) {
    const Path rock = Path::parse("M9 34 L20 56 L30 54 L40 68 L50 64 L57 74 L68 60 L78 63 L88 50 L94 50 L101 34 Z");
    canvas.outlined(rock, shaded(tone::kSlate, rock.bounds()), 2.5);
    canvas.fill(Path::parse("M62 40 L57 74 L68 60 L78 63 L88 50 L94 50 L101 34 Z"), kInk.alpha(0.3));
    canvas.outlined(Path::ellipse({55, 32}, 49, 19), rgb(rim.dark), 2.5);
    canvas.outlined(Path::ellipse({55, 26}, 49, 19), shaded(rim, {0, 7, 0, 50}), 2);
    canvas.outlined(Path::ellipse({55, 25}, 38, 13), shaded(top, {0, 12, 0, 26}), 1.5);
}

void drawOpenPedestal(Canvas& canvas, Tone top) {
    drawPedestal(canvas, top, tone::kGold);
    canvas.fill(Path::star({}, 4, 30, 9).scaled(1, 0.36).moved({55, 25}), kWhite.alpha(0.9));
}

void drawLockedPedestal(Canvas& canvas) {
    drawPedestal(canvas, tone::kSlate, tone::kSteel);
    drawIcon(canvas, icon::kLock, {55, 20}, 34);
}

void drawWaypoint(Canvas& canvas, Tone face, Tone edge, const Icon& mark) {
    drawRoundKey(canvas, canvas.middle(), 29, face, edge);
    drawIcon(canvas, mark, canvas.middle(), 29);
}

// The hand stands where it points: its fingertip just above and left of the picture's middle, the rest of it below
// and to the right, so that the word of a button under the middle reads above the finger.
void drawGuideHand(Canvas& canvas) {
    constexpr Point kFingertip{10, 5};  // In the icon's hundred units.
    const double size = canvas.width() * 0.52;
    const Point iconTopLeft = canvas.middle() - Point{4, 5} - kFingertip * (size / 100);
    drawIcon(canvas, icon::kHand, iconTopLeft + Point{size / 2, size / 2}, size);
}

void drawRipple(Canvas& canvas, Tone tone) {
    canvas.stroke(Path::circle(canvas.middle(), 35), rgb(tone.light), 3);
    canvas.glow(rgb(tone.base), 5, 3);
}

constexpr Picture kMarks[] = {
    {"HandTut", 64, 64, drawGuideHand},
    {"LockDot", 110, 78, drawLockedPedestal},
    {"UnSelectDot", 110, 78, [](Canvas& canvas) { drawOpenPedestal(canvas, tone::kBlue); }},
    {"SelectDot", 110, 78, [](Canvas& canvas) { drawOpenPedestal(canvas, tone::kRed); }},
    // No padlock: it also stands for a rematch that is open.
    {"GrayDot", 60, 60, [](Canvas& canvas) { drawWaypoint(canvas, tone::kSlate, tone::kSteel, icon::kSwords); }},
    {"GreenDot", 60, 60, [](Canvas& canvas) { drawWaypoint(canvas, tone::kGreen, tone::kGold, icon::kSwords); }},
    {"FreeGem", 90, 90, [](Canvas& canvas) { drawRipple(canvas, tone::kEmerald); }},
    {"ChannelRing", 90, 90, [](Canvas& canvas) { drawRipple(canvas, tone::kGold); }},
};

}  // namespace

void addBadges(Catalogue& catalogue) {
    for (const Sign& sign : kSigns) {
        catalogue.picture(sign.name, sign.size, sign.size,
                          [&sign](Canvas& canvas) { drawIcon(canvas, sign.icon, canvas.middle(), sign.size * 0.9); });
    }
    for (const StarStrip& strip : kStarStrips)
        addStarStrip(catalogue, strip);
    addPictures(catalogue, kMarks);
}

}  // namespace qv::art::ui
