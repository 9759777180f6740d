#include "interface/controls.h"

#include <algorithm>
#include <string>

#include "core/sheet.h"
#include "interface/paint.h"
#include "interface/parts.h"
#include "interface/picture_table.h"

namespace qv::art::ui {
namespace {

// A button is drawn in a box of kDrawnSize and shown at kButtonSize. The HUD scales every button alike from its
// layout, which spaces the buttons for 1334 x 768; at these sizes they stay clear of one another and of the screen's
// edges on the narrow and the wide frames too.
constexpr int kDrawnSize = 140, kButtonSize = 126, kFightSize = 168, kPadSize = 480;

// How a button's word is set. The fight and combo marks are also shown small, as the combo strip, so theirs is large.
struct Caption {
    double iconY, iconSize;
    Rect plate;
    double size, width;
};
constexpr Caption kCaption{-17, 70, {-59, 18, 118, 36}, 25, 92};
constexpr Caption kLargeCaption{-33, 50, {-68, 0, 136, 56}, 47, 118};

struct ActionButton {
    std::string_view frame;
    const char* word;
    const Icon& icon;
    Tone face;
    int size = kButtonSize;
    const Caption& caption = kCaption;
};

const ActionButton kActionButtons[] = {
    {"F0", "Fight", icon::kFist, tone::kOrange, kFightSize, kLargeCaption},
    {"A", "Shot", icon::kShot, tone::kBlue},
    {"D", "Defence", icon::kShield, tone::kGreen},
    {"E", "Charge", icon::kFlame, tone::kViolet},
    {"S", "Skills", icon::kBolt, tone::kPink},
    {"Combo0", "Combo", icon::kCombo, tone::kRed, kButtonSize, kLargeCaption},
    {"Spec1", "Skill 1", icon::kBeam, tone::kBlue},
    {"Spec2", "Skill 2", icon::kSphere, tone::kViolet},
    {"Spec3", "Skill 3", icon::kNova, tone::kRed},
    {"Trans1", "Form 1", icon::kAscend, tone::kOrange},
    {"Trans2", "Form 2", icon::kAscend, tone::kGreen},
    {"Trans3", "Form 3", icon::kAscend, tone::kBlue},
    {"Trans4", "Form 4", icon::kAscend, tone::kRed},
    {"Trans5", "Form 5", icon::kAscend, tone::kPink},
};

// The cover over a button that cannot be used yet. A full skill cover also stands alone for a skill that is still
// locked, so the skill covers carry a faint mark of their skill: over the button it lies on the button's own icon.
struct CooldownMask {
    const char* name;
    std::string_view button;  // empty: the shared cover, without a mark
};
constexpr CooldownMask kCooldownMasks[] = {
    {"ACool", {}}, {"SCool", "S"}, {"Spec1Cool", "Spec1"}, {"Spec2Cool", "Spec2"}, {"Spec3Cool", "Spec3"}};
// Clockwise from the right, 45 degrees apart.
constexpr const char* kPadDirections[] = {"right", "downright", "down", "downleft", "left", "upleft", "up", "upright"};

Canvas tapPrompt(bool pressed) {
    Canvas canvas(120, 84);
    const Path burst = Path::star({}, 12, 52, pressed ? 35 : 40).scaled(1, 0.64).moved(canvas.middle());
    canvas.outlined(burst, shaded(pressed ? tone::kGold : tone::kRed, canvas.area()), 2);
    drawTitle(canvas, "Tap", canvas.middle(), pressed ? 38 : 33);
    return canvas;
}

void writeButtons(Output& output) {
    Sheet sheet;
    for (const ActionButton& button : kActionButtons) {
        Canvas canvas(button.size, button.size);
        drawActionButton(canvas, button.frame, canvas.middle(), button.size);
        sheet.add(std::string(button.frame), canvas);
    }
    // The covers and the ready ring are drawn in the button's own measure, so that they lie on its face.
    const double unit = 1.0 * kButtonSize / kDrawnSize;
    for (const CooldownMask& cover : kCooldownMasks) {
        Canvas mask(kButtonSize, kButtonSize);
        mask.fill(Path::circle(mask.middle(), 67 * unit), kInk.alpha(0.68));
        if (!cover.button.empty()) {
            const ActionButton& button = *std::ranges::find(kActionButtons, cover.button, &ActionButton::frame);
            mask.stroke(Path::circle(mask.middle(), 64 * unit), rgb(button.face.light, 0.35), 3);
            drawWatermark(mask, button.icon, mask.middle() + Point{0, -16 * unit}, 70 * unit,
                          rgb(button.face.light, 0.3));
        }
        sheet.add(cover.name, mask);
    }

    Canvas ready(kButtonSize + 18, kButtonSize + 18);
    ready.stroke(Path::circle(ready.middle(), 67 * unit), rgb(tone::kGold.light), 3);
    ready.glow(rgb(tone::kGold.base), 6, 2);
    sheet.add("CoolDownBt", ready);
    sheet.add("nhayKame1", tapPrompt(false));
    sheet.add("nhayKame2", tapPrompt(true));
    sheet.write(output, "AllButton");
}

void writePad(Output& output) {
    Sheet sheet;
    const auto add = [&](const std::string& direction, std::optional<double> heading) {
        Canvas canvas(kPadSize, kPadSize);
        drawPad(canvas, canvas.middle(), kPadSize, heading);
        sheet.add("dpad_" + direction, canvas);
    };
    add("center", {});
    double heading = 0;
    for (const char* direction : kPadDirections) {
        add(direction, heading);
        heading += 45;
    }
    sheet.write(output, "joypad");
}

void drawGauge(Canvas& canvas, Tone tone) {
    const Rect area = canvas.area().inset(5);
    canvas.clip(Path::cutRect(area, 4));
    canvas.paint(shaded(tone, area));
    canvas.fill(Path::rect({area.x, area.y + 2, area.width, 5}), kWhite.alpha(0.35));
    for (int tenth = 1; tenth < 10; ++tenth)
        canvas.fill(Path::rect({area.x + area.width * tenth / 10, area.y, 1.2, area.height}), rgb(tone.dark, 0.45));
}

void drawGaugeFrame(Canvas& canvas) {
    canvas.fill(Path::cutRect(canvas.area(), 7), kInk);
    canvas.fill(Path::cutRect(canvas.area().inset(1.5), 6), polished(tone::kGold, canvas.area()));
    canvas.fill(Path::cutRect(canvas.area().inset(4), 4.5), rgb(tone::kShadow.light));
}

// The barrier in front of a fighter who guards against a beam.
void drawBarrier(Canvas& canvas) {
    canvas.translate(at(canvas, 0, 30));
    const Path shell = Path::parse("M10 -128 C140 -100 140 100 10 128 C86 80 86 -80 10 -128 Z");
    canvas.fill(Path::ellipse({}, 104, 128),
                Paint::radial({-60, 0}, 170, {{0.55, rgb(0x4fe0ff, 0)}, {1, rgb(0x4fe0ff, 0.45)}}));
    canvas.fill(shell, Paint::linear({40, 0}, {104, 0}, {{0, rgb(0x4fe0ff, 0.6)}, {1, kWhite}}));
    canvas.glow(rgb(tone::kCyan.base, 0.8), 12);
    for (const double angle : {-52, -20, 16, 48})
        drawSparkle(canvas, polar(116, angle), 18);
}

void drawFlash(Canvas& canvas, Tone tone, int points) {
    const Point middle = canvas.middle();
    const double radius = middle.x - 2;
    canvas.light(middle, radius, rgb(tone.base));
    canvas.fill(Path::star({}, points, radius * 0.72, radius * 0.24).rotated(180.0 / points).moved(middle),
                rgb(tone.base, 0.9));
    canvas.fill(Path::star(middle, points, radius, radius * 0.2),
                Paint::radial(middle, radius, {{0.3, kWhite}, {1, rgb(tone.light, 0.7)}}));
    canvas.light(middle, radius * 0.6, kWhite);
}

constexpr Picture kBattlePictures[] = {
    {"HpBar", 340, 32, [](Canvas& canvas) { drawGauge(canvas, tone::kGreen); }},
    {"LostBar", 340, 32, [](Canvas& canvas) { drawGauge(canvas, tone::kRed); }},
    {"ExpBar", 340, 32, [](Canvas& canvas) { drawGauge(canvas, tone::kBlue); }},
    {"EmptyBar", 340, 32, drawGaugeFrame},
    {"DefKame", 300, 360, drawBarrier},
    {"EffectDoKame", 200, 200, [](Canvas& canvas) { drawFlash(canvas, tone::kCyan, 10); }},
    {"HitEffect", 140, 140, [](Canvas& canvas) { drawFlash(canvas, tone::kOrange, 6); }},
};

}  // namespace

void drawActionButton(Canvas& canvas, std::string_view frame, Point middle, double diameter) {
    const ActionButton& button = *std::ranges::find(kActionButtons, frame, &ActionButton::frame);
    const auto saved = canvas.scope();
    canvas.translate(middle);
    canvas.scale(diameter / kDrawnSize);
    // Dark behind the icon, so that the half-transparent button still shows on a bright stage.
    drawRoundKey(canvas, {}, kDrawnSize / 2 - 1, {button.face.base, button.face.dark, tone::kShadow.dark}, button.face);
    const Caption& caption = button.caption;
    drawIcon(canvas, button.icon, {0, caption.iconY}, caption.iconSize);
    drawPlate(canvas, caption.plate, tone::kNight, tone::kSnow, caption.plate.height * 0.3);
    drawTitle(canvas, button.word, caption.plate.middle() + Point{0, -0.5}, caption.size, caption.width);
}

void drawPad(Canvas& canvas, Point middle, double diameter, std::optional<double> heading) {
    const auto saved = canvas.scope();
    canvas.translate(middle);
    canvas.scale(diameter / kPadSize);
    canvas.outlined(Path::circle({}, 228), polished(tone::kSnow, around({}, 456, 456)), 8);
    canvas.outlined(Path::circle({}, 214),
                    Paint::radial({}, 214, {{0.4, rgb(tone::kNight.dark)}, {1, rgb(tone::kIndigo.base)}}), 4);
    canvas.stroke(Path::circle({}, 112), rgb(tone::kIndigo.light), 4);
    if (heading) canvas.light(polar(140, *heading), 96, rgb(tone::kGold.base));
    for (int angle = 0; angle < 360; angle += 45) {
        const bool held = heading && std::abs(std::remainder(angle - *heading, 360)) < 50;
        const Path arrow =
            angle % 90 ? Path::star({166, 0}, 2, 11, 11) : Path::parse("M198 0 L138 46 L148 0 L138 -46 Z");
        canvas.outlined(arrow.rotated(angle), held ? rgb(tone::kGold.base) : kWhite, 6);
    }
    const Point knob = heading ? polar(48, *heading) : Point{};
    drawRoundKey(canvas, knob, 88, heading ? tone::kOrange : tone::kBlue, tone::kSnow);
    canvas.fill(Path::star(knob, 4, 40, 13), kWhite.alpha(0.85));
}

void addControls(Catalogue& catalogue) {
    catalogue.add("AllButton", writeButtons);
    catalogue.add("joypad", writePad);
    addPictures(catalogue, kBattlePictures);
}

}  // namespace qv::art::ui
