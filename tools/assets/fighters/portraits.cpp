#include "fighters/portraits.h"

#include "core/font.h"
#include "fighters/backdrop.h"
#include "fighters/cast.h"
#include "fighters/figure.h"

namespace qv::art::figure {
namespace {

constexpr const char* kHeroes[] = {"Verud", "Frieza", "Gohan",     "Cell",   "Vegeta", "MajinBuu",
                                   "Goku",  "KidBuu", "Gotenks",   "Broly",  "Gogeta", "Vegito",
                                   "Xicor", "Trunk",  "VegetaGod", "GokuGod"};

struct Legend {
    const char* card;
    const char* id;
};
constexpr Legend kLegends[] = {{"LegendFrieza", "Frieza"}, {"LegendCell", "Cell"},       {"LegendMajinBuu", "MajinBuu"},
                               {"LegendKidBuu", "KidBuu"}, {"LegendBroly", "BrolyOzt3"}, {"LegendGoku", "GokuOzt5"}};

// How one kind of picture frames its fighter.
struct Shot {
    int width, height;
    double cut;
    Point head;
    double zoom;
    const char* pose;
};
constexpr Shot kAvatar{156, 156, 18, {76, 82}, 2.1, "idle_00"};
// Buttons lie across the middle of the cards that show a chosen fighter, so the face sits above them, with the chin
// clear of the top of the button: Fight on hero selection (from y 97), Select on the roster (from y 92) and, tightest,
// Select on the team list (from y 79), whose star strip reaches down to y 20.
constexpr Shot kIcon{190, 220, 18, {94, 49}, 1.04, "idle_00"};
// Under the star strip (down to y 53) and above the roster's upper price button (from y 122).
constexpr Shot kPortrait{310, 320, 22, {158, 87}, 1.38, "idle_00"};
// Above the Fight button of the legend screen (from y 60).
constexpr Shot kLegendCard{176, 190, 16, {90, 36}, 0.92, "luyenluc_00"};
constexpr Shot kAppIcon{128, 128, 22, {64, 62}, 1.75, "idle_00"};

Pose sitting(const Look& look, const Shot& shot) {
    Pose pose = poseFor(look, shot.pose);
    if (pose.mood == Mood::Stern) {
        pose.wind = 30;
        if (look.stance == Stance::Boxer || look.stance == Stance::Mystic) pose.mood = Mood::Grin;
        if (look.rank > 0) pose.mood = look.rank > 1 ? Mood::Shout : Mood::Grit;
    }
    return pose;
}

void drawPortrait(Canvas& canvas, const Look& look, const Shot& shot) {
    const Color energy = rgb(look.palette.energy);
    drawFramed(canvas, shot.cut, 5, [&] {
        drawBurst(canvas, shot.head, energy);
        drawHaloed(canvas, energy.lighter(0.6),
                   [&](Canvas& layer) { drawBust(layer, look, sitting(look, shot), shot.head, shot.zoom); });
    });
}

// A hooded shadow with a question mark for a face.
void drawStranger(Canvas& canvas, const Shot& shot) {
    const Look stranger{{}, Stance::Proud, {}, {Gear::Hood, Gear::Capelet, Gear::Cape}};
    drawFramed(canvas, shot.cut, 5, [&] {
        drawBurst(canvas, shot.head, rgb(0xa49cf0));
        drawHaloed(canvas, rgb(0xa9a2ff), [&](Canvas& layer) {
            drawBust(layer, stranger, poseFor(stranger, "idle_00"), shot.head, shot.zoom);
            layer.blend(Blend::Atop);
            layer.paint(kInk);
        });
        canvas.fill(Font::display().centred("?", 36 * shot.zoom, shot.head), rgb(0xffc933));
    });
}

void addShot(Catalogue& catalogue, const std::string& name, std::string_view id, const Shot& shot) {
    catalogue.picture(name, shot.width, shot.height,
                      [&look = lookOf(id), &shot](Canvas& canvas) { drawPortrait(canvas, look, shot); });
}

void addStranger(Catalogue& catalogue, const std::string& name, const Shot& shot) {
    catalogue.picture(name, shot.width, shot.height, [&shot](Canvas& canvas) { drawStranger(canvas, shot); });
}

}  // namespace

void drawAvatar(Canvas& canvas, std::string_view id) {
    drawPortrait(canvas, lookOf(id), kAvatar);
}

void addPortraits(Catalogue& catalogue) {
    for (const Role& role : cast()) {
        for (const std::string_view id : role.ids)
            addShot(catalogue, std::string(id) + "Avatar", id, kAvatar);
    }
    for (const std::string hero : kHeroes) {
        addShot(catalogue, hero + "Icon", hero, kIcon);
        addShot(catalogue, hero + "Avt", hero, kPortrait);
    }
    for (const Legend& legend : kLegends)
        addShot(catalogue, legend.card, legend.id, kLegendCard);
    addShot(catalogue, "AppIcon", "Verud", kAppIcon);
    addStranger(catalogue, "UnknowAvatar", kAvatar);
    addStranger(catalogue, "UnknowIcon", kIcon);
    addStranger(catalogue, "UnknowAvt", kPortrait);
}

}  // namespace qv::art::figure
