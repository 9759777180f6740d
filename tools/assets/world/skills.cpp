// The icons of the skills screen: three attacks for each family, ki recovery and the five forms.
#include <fmt/core.h>

#include "world/energy.h"
#include "world/plate.h"
#include "world/world.h"

namespace qv::art::world {
namespace {

using enum Ornament;

constexpr int kIconSize = 140;

struct Family {
    // The start of the picture names: "Goku" gives "GokuSkill1" to "GokuSkill3". Changing it
    // renames the pictures.
    const char* stem;
    EnergyStyle style;
};

constexpr Family kFamilies[] = {
    {"Verud", {kViolet, Spiral}}, {"Gohan", {kJade, Stars}},    {"Vegeta", {kAmber, Bolts}},
    {"Goku", {kAzure, Rings}},    {"Gotenks", {kRose, Stars}},  {"Broly", {kLime, Flames}},
    {"Gogeta", {kFlame, Spiral}}, {"Vegito", {kFrost, Shards}}, {"Xicor", {kCrimson, Bolts}},
    {"Unknow", {kVoid, Flames}},
};

struct Form {
    const char* numeral;
    Hue hue;
};

// The order matters, since the place in this list gives a form its picture number and its rank.
constexpr Form kForms[] = {{"I", kAzure}, {"II", kLime}, {"III", kAmber}, {"IV", kCrimson}, {"V", kViolet}};

// Runs from the hue's edge colour down to plain ink, so that plates of different hues share the
// same dark.
Tone fieldOf(const Hue& hue) {
    return {hue.edge, mix(hue.edge, kInk, 0.6), kInk};
}

void drawShot(Canvas& canvas, const EnergyStyle& style) {
    // The turn applies to both parts, so their x offsets run along the beam: the body trails
    // behind and the front, drawn later, covers its end.
    const Placed placed(canvas, {}, 0.42, -40);
    canvas.drawCentred(beamBody(style, 1), {-130, 0}, 0.8);
    canvas.drawCentred(beamFront(style, 1), {-14, 0}, 0.9);
}

void drawBall(Canvas& canvas, const EnergyStyle& style) {
    canvas.drawCentred(energyBall(140, style, 1), {}, 0.66);
}

void drawGreatBeam(Canvas& canvas, const EnergyStyle& style) {
    const Placed placed(canvas, {}, 0.62, -40);
    // Unlike in `drawShot`, the body lies ahead of the ball. Root, ball and sparkle follow in that
    // order, each over the last, to hide where the beam begins.
    canvas.drawCentred(beamBody(style, 2), {70, 0}, 1.1);
    canvas.drawCentred(beamRoot(style, 1), {6, 0});
    canvas.drawCentred(energyBall(140, style, 2), {-28, 0}, 0.9);
    sparkle(canvas, {-28, 0}, 62, style.hue.light);
}

// A dark figure with clenched fists and burning eyes, whose crown of crystal grows with `rank`.
void drawFigure(Canvas& canvas, const Hue& hue, int rank) {
    // The right half only, left open along x = 0, so that the stroke below draws no line down the
    // middle once the mirrored half is added.
    const Path half = Path::parse(
        "M0 -21 Q9 -21 9 -10 Q9 -3 5 1 L6 5 L19 8 Q28 9 29 18 L35 30 L31 50 L22 50 L24 32 L19 25 L14 50 L0 50");
    const Path figure = Path(half).add(half.scaled(-1, 1));
    canvas.drawCentred(aura(hue, 0.17 * rank), {0, 6}, 0.42);
    canvas.light({0, -4}, 42, hue.light);
    for (int i = 0; i < rank; ++i) {
        // Spaces the crystals 32 degrees apart around the upright: rank 1 gives 0, rank 2 gives
        // -16 and 16, rank 5 gives -64 to 64. Dividing by 2.0 matters, as whole numbers would tilt
        // the even ranks to one side.
        const Placed placed(canvas, {0, -12}, 1, (i - (rank - 1) / 2.0) * 32);
        crystal(canvas, 7, 25, {kWhite, hue.body, hue.edge}, 1);
    }
    // Stroked before the body is painted over it, so that only the outer part of the line is left,
    // as a rim of light.
    canvas.stroke(figure, hue.light, 2.4);
    canvas.outlined(figure, Paint::vertical(-20, 50, kInk, mix(kInk, hue.edge, 0.4)), 0.2);
    for (double side : {-1.0, 1.0})
        canvas.fill(Path::parse("M1.5 -8 L7 -11.5 L6 -7 Z").scaled(side, 1), hue.light);
}

void drawRecovery(Canvas& canvas) {
    canvas.drawCentred(aura(kAzure, 0.3), {0, -3}, 0.32);
    canvas.light({0, 8}, 36, kAzure.body);
    cel(canvas, Path::parse("M0 -22 L19 0 L8 0 L8 28 L-8 28 L-8 0 L-19 0 Z"), {kWhite, kAzure.light, kAzure.body}, 3,
        2);
}

}  // namespace

void addSkills(Catalogue& catalogue) {
    const auto add = [&](const std::string& name, const Hue& hue, const Tone& rim, std::function<void(Canvas&)> draw) {
        // Captures by value, because `hue`, `rim` and `draw` are parameters of a call that may be
        // over when the picture is drawn.
        catalogue.picture(name, kIconSize, kIconSize,
                          [=](Canvas& canvas) { plate(canvas, fieldOf(hue), rim, 12, draw); });
    };
    for (const Family& family : kFamilies) {
        int number = 0;
        // The order here gives the skill numbers 1 to 3. The inner function may hold `family` by
        // reference, since it refers to the static table, but must copy `draw`, which is local to
        // the loop.
        for (const auto draw : {drawShot, drawBall, drawGreatBeam})
            add(fmt::format("{}Skill{}", family.stem, ++number), family.style.hue,
                draw == drawGreatBeam ? kGoldTone : kSteelTone,
                [draw, &family](Canvas& canvas) { draw(canvas, family.style); });
    }
    add("KaiOken", kAzure, kSteelTone, drawRecovery);
    int rank = 0;
    for (const Form& form : kForms) {
        ++rank;
        // `rank` is copied because the loop goes on counting it up.
        add(fmt::format("TransForm{}", rank), form.hue, kGoldTone, [&form, rank](Canvas& canvas) {
            drawFigure(canvas, form.hue, rank);
            caption(canvas, form.numeral, 28, {0, 29}, 0, kGoldTone);
        });
    }
}

}  // namespace qv::art::world
