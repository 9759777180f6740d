// Draws the buttons and tabs of button_table.h, and the backdrops that carry lit tabs.
#include <algorithm>
#include <cstring>
#include <span>

#include "interface/button_table.h"
#include "interface/paint.h"
#include "interface/parts.h"

namespace qv::art::ui {
namespace {

// Registers the interface's buttons and tabs in a Catalogue, as a name, a size and a function that
// paints the canvas. Painting starts with drawKey, which draws the key and returns the face
// rectangle; drawCaption then sets word and icon on that face. The rows in kTabRows are split in
// two: lit tabs are painted into the backdrop and unlit ones become pictures of their own, so both
// must use the same sizes. The painting functions hold references into the tables, which therefore
// have to outlive the catalogue.
constexpr Tone kLitTab{0xfff0a0, 0xffb524, 0xc96a0c};
constexpr Tone kTabEdge{0xb9b6f5, 0x7a76cf, 0x3b3688};

double wordSize(Rect face) {
    // Half the face height plus 7, capped at 40: a face 52 high gives 33, and from 66 upwards the
    // size stays 40.
    return std::min(40.0, 7 + face.height * 0.5);
}

void drawRow(Canvas& canvas, Rect face, const char* word, const Icon* icon) {
    const Point middle = face.middle();
    if (!icon) return drawTitle(canvas, word, middle, wordSize(face), face.width - 22);
    // An empty word leaves the icon alone in the middle. On a face of 100 x 60 its size is
    // min(100, 63) * 0.82, about 51.7. The word may be empty here but not null, since strlen reads
    // it.
    if (!std::strlen(word)) return drawIcon(canvas, *icon, middle, std::min(face.width, face.height * 1.05) * 0.82);

    constexpr double kGap = 8;
    const double iconSize = face.height * 0.76;
    // The word gets what the icon, the gap and 22 of margin leave over. A face of 200 x 50 has an
    // icon of 38, so the word may take up to 132.
    const double width = std::min(titleWidth(word, wordSize(face)), face.width - iconSize - kGap - 22);
    // Icon, gap and word are centred as one group, then moved 1 to the left. With a word 100 wide
    // and an icon of 38, the icon's centre is at -55 and the word's at 22, which leaves exactly
    // the gap of 8 between them.
    drawIcon(canvas, *icon, middle + Point{-(width + kGap) / 2 - 1, 0}, iconSize);
    drawTitle(canvas, word, middle + Point{(iconSize + kGap) / 2 - 1, 0}, wordSize(face), width);
}

// Row and Floating accept a null icon, because drawRow tests for it. The other arrangements
// dereference the pointer directly, so their table entries must name an icon.
void drawCaption(Canvas& canvas, Rect face, const char* word, const Icon* icon, Arrangement arrangement) {
    const Point middle = face.middle();
    switch (arrangement) {
        case Arrangement::Row:
        case Arrangement::Floating: return drawRow(canvas, face, word, icon);
        case Arrangement::IconLeft:
            // IconLeft and IconRight use fixed offsets that do not scale with the face. Here the
            // icon covers -70.5 to -33.5 and the word has -27 to 67.
            drawIcon(canvas, *icon, middle + Point{-52, 1}, 37);
            return drawTitle(canvas, word, middle + Point{20, 0}, 27, 94);
        case Arrangement::IconRight:
            drawIcon(canvas, *icon, middle + Point{49, 1}, 39);
            return drawTitle(canvas, word, middle + Point{-23, 0}, 27, 90);
        case Arrangement::Menu:
            drawIcon(canvas, *icon, {face.x + 42, middle.y}, 45);
            // Titles are placed by their middle, so half the word's width is added to make words
            // of any length start at face.x + 82. The size given to titleWidth must equal the size
            // drawn, 33.
            return drawTitle(canvas, word, {face.x + 82 + titleWidth(word, 33) / 2, middle.y}, 33);
        case Arrangement::Stack:
            // Shares of the face height: on a face 100 high the icon covers 7 to 65 and the word
            // is centred at 80.
            drawIcon(canvas, *icon, {middle.x, face.y + face.height * 0.36}, face.height * 0.58);
            return drawTitle(canvas, word, {middle.x, face.y + face.height * 0.8}, face.height * 0.3, face.width - 20);
    }
}

void drawButton(Canvas& canvas, const Button& button) {
    // A floating button is a 164 x 52 key in the middle of a canvas that may be larger; the room
    // around it stays unpainted.
    const Rect area = button.arrangement == Arrangement::Floating ? around(canvas.middle(), 164, 52) : canvas.area();
    drawCaption(canvas, drawKey(canvas, area, button.face, tone::kGold), button.word, button.icon, button.arrangement);
}

void drawTab(Canvas& canvas, Rect area, bool lit, const char* word, const Icon* icon, Arrangement arrangement) {
    const Rect face =
        lit ? drawKey(canvas, area, kLitTab, tone::kSnow) : drawKey(canvas, area, tone::kIndigo, kTabEdge);
    drawCaption(canvas, face, word, icon, arrangement);
}

void addTab(Catalogue& catalogue, const Tab& tab) {
    for (const bool lit : {false, true}) {
        // The tab is captured by reference because it lives in the table, but lit by value because
        // the loop variable is gone after its iteration.
        catalogue.picture(lit ? tab.litName : tab.name, tab.size.width, tab.size.height, [&tab, lit](Canvas& canvas) {
            // Menu needs an icon, so a tab without one falls back to Row.
            drawTab(canvas, canvas.area(), lit, tab.word, tab.icon, tab.icon ? Arrangement::Menu : Arrangement::Row);
        });
    }
}

struct TabRow {
    const char* backdrop;
    Size backdropSize;
    void (*drawBackdrop)(Canvas&);
    std::span<const HiddenTab> tabs;
    Size tabSize;
    double y;
};

void drawShopStrip(Canvas& canvas) {
    // The 3 is also this row's y in kTabRows, which keeps strip, heading and tabs on one centre
    // line. Change them together.
    drawWell(canvas, around(at(canvas, 4, 3), 1270, 68), 14);
    drawIcon(canvas, icon::kStall, at(canvas, -594, 3), 48);
    drawTitle(canvas, "Shop", at(canvas, -516, 3), 34, 0, tone::kGold);
}

void drawMixingBench(Canvas& canvas) {
    drawPanel(canvas, {0, 56, 970, 188});
    // A recess under each of the five slots, which cover it; it shows while a star has no items and the slots are put
    // away.
    for (int slot = 0; slot < 5; ++slot)
        drawWell(canvas, around(at(canvas, -340 + 170 * slot, -30), 116, 116), 14);
    // The marks sit halfway between neighbouring recesses: -255 lies between the centres -340 and
    // -170. Recesses 116 wide at steps of 170 leave 54 free, enough for a mark of 26.
    for (int gap = 0; gap < 4; ++gap)
        drawWatermark(canvas, icon::kPlus, at(canvas, -255 + 170 * gap, -30), 26, rgb(tone::kGold.base));
}

void drawCatalogueHeader(Canvas& canvas) {
    // The canvas is 64 high, so 30 from its middle puts the rule 2 from the edge.
    drawRule(canvas, at(canvas, 0, -30), 900, rgb(tone::kGold.base, 0.6));
}

const TabRow kTabRows[] = {
    {"BgBarShop", {1334, 76}, drawShopStrip, table::kShopTabs, table::kShopTabSize, 3},
    {"BgMixItem", {970, 250}, drawMixingBench, table::kMixTabs, table::kMixTabSize, 93.8},
    {"BgAllItem", {970, 64}, drawCatalogueHeader, table::kCatalogueTabs, table::kCatalogueTabSize, 2},
};

// Builds both halves of a row. The lit tab lies in the backdrop exactly under its unlit picture,
// so it shows when that picture is taken away.
void addTabRow(Catalogue& catalogue, const TabRow& row) {
    catalogue.picture(row.backdrop, row.backdropSize.width, row.backdropSize.height, [&row](Canvas& canvas) {
        // The backdrop must come first, since the lit tabs are painted on top of it.
        row.drawBackdrop(canvas);
        for (const HiddenTab& tab : row.tabs) {
            // A little smaller than the button, which must cover it.
            const Rect area = around(at(canvas, tab.x, row.y), row.tabSize.width, row.tabSize.height).inset(0.5);
            drawTab(canvas, area, true, tab.word, tab.icon, Arrangement::Row);
        }
    });
    for (const HiddenTab& tab : row.tabs) {
        catalogue.picture(tab.name, row.tabSize.width, row.tabSize.height, [&tab](Canvas& canvas) {
            drawTab(canvas, canvas.area(), false, tab.word, tab.icon, Arrangement::Row);
        });
    }
}

struct RoundButton {
    const char* name;
    int size;
    Tone face;
    const Icon& icon;
};

const RoundButton kRoundButtons[] = {
    {"Close-icon", 78, tone::kRed, icon::kCross},
    {"btnpause", 120, tone::kIndigo, icon::kPausePlay},
    {"btnhome", 120, tone::kRed, icon::kHome},
    {"btnhelpicon", 120, tone::kBlue, icon::kQuestion},
};

// The way into one of the item screens; the screen writes its name above it.
struct Doorway {
    const char* name;
    Tone face;
    const Icon& icon;
};

const Doorway kDoorways[] = {
    {"MixItemBt", tone::kViolet, icon::kFlask},
    {"InventoryBt", tone::kBlue, icon::kChest},
    {"UpgradeItemBt", tone::kOrange, icon::kAnvil},
};

void drawDoorway(Canvas& canvas, const Doorway& doorway) {
    const Rect face = drawKey(canvas, canvas.area(), doorway.face, tone::kGold);
    drawRays(canvas, face.middle(), 105, kWhite.alpha(0.7));
    // The emblem gets a canvas of its own so that the glow follows the icon's outline and not the
    // key and rays beneath. It has the full size of the picture, so face.middle() means the same
    // point on both.
    Canvas emblem(canvas.width(), canvas.height());
    drawIcon(emblem, doorway.icon, face.middle(), 148);
    emblem.glow(rgb(doorway.face.dark), 4, 1, {3, 7});
    canvas.draw(emblem);
    drawSparkle(canvas, at(canvas, 70, 66), 15);
    drawSparkle(canvas, at(canvas, -78, -52), 10);
}

}  // namespace

void addButtons(Catalogue& catalogue) {
    // Iterating by reference makes the capture refer to the table's element. A copy in the loop
    // variable would leave the painting function with a dangling reference.
    for (const Button& button : table::kButtons) {
        catalogue.picture(button.name, button.size.width, button.size.height,
                          [&button](Canvas& canvas) { drawButton(canvas, button); });
    }
    for (const Tab& tab : table::kTabs)
        addTab(catalogue, tab);
    for (const TabRow& row : kTabRows)
        addTabRow(catalogue, row);
    for (const RoundButton& button : kRoundButtons) {
        catalogue.picture(button.name, button.size, button.size, [&button](Canvas& canvas) {
            // Half the picture less 1, at most 46: the 78 picture gets a radius of 38, while the
            // 120 ones stop at 46 and keep a free border around the key.
            const double radius = std::min(button.size / 2.0 - 1, 46.0);
            drawRoundKey(canvas, canvas.middle(), radius, button.face, tone::kGold);
            drawIcon(canvas, button.icon, canvas.middle(), radius * 1.05);
        });
    }
    for (const Doorway& doorway : kDoorways)
        catalogue.picture(doorway.name, 216, 212, [&doorway](Canvas& canvas) { drawDoorway(canvas, doorway); });
}

}  // namespace qv::art::ui
