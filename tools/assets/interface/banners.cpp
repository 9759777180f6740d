// The big words that open and close a fight.
#include "core/noise.h"
#include "interface/paint.h"
#include "interface/parts.h"

namespace qv::art::ui {
namespace {

// The name does two jobs: it is the picture's key in the catalogue and the seed of the slash's
// ragged ends, so renaming a banner also changes its shape.
struct Banner {
    const char* name;
    const char* words;
    Tone letters, slash;
    bool sparkles = false;
};

constexpr Banner kBanners[] = {
    {"Battle", "BATTLE!", tone::kGold, tone::kRed},
    {"Round2Text", "ROUND 2", tone::kCyan, tone::kViolet},
    {"Round3Text", "ROUND 3", tone::kGold, tone::kViolet},
    {"Victory", "VICTORY", tone::kGold, tone::kBlue, true},
    {"Defeat", "DEFEAT", tone::kRed, tone::kIndigo},
    {"LoseText", "YOU LOSE", tone::kSteel, tone::kRed},
    {"TimeOutText", "TIME OUT", tone::kOrange, tone::kIndigo},
};

// A stroke of speed lines, ragged at both ends.
void drawSlash(Canvas& canvas, const Banner& banner) {
    // Each side gets seven streaks, each a notch and then a tip. The bulge pushes the middle ones
    // outwards: the widest tip reaches at most 232 + 42 = 274, just inside the picture's half
    // width of 280. Multiplying by a side of -1 flips x and y together, so the second pass carries
    // on from where the first ended and the outline closes without crossing itself.
    constexpr int kStreaks = 7;
    constexpr double kHalfHeight = 66, kStep = 2 * kHalfHeight / kStreaks;
    Random random(banner.name);
    Path slash;
    for (const double side : {1, -1}) {
        for (int i = 0; i < kStreaks; ++i) {
            const double y = -kHalfHeight + i * kStep, bulge = std::sin(kPi * (i + 0.5) / kStreaks);
            slash.lineTo(Point{130 + 80 * bulge, y} * side);
            slash.lineTo(Point{random.between(205, 232) + 42 * bulge, y + (i ? kStep / 2 : 0)} * side);
        }
    }
    // Turned while still centred on the origin, then moved; the other way round it would swing
    // about the picture's corner. The shading below needs the bounds of the moved path.
    slash = slash.close().rotated(-3).moved(canvas.middle());
    canvas.outlined(slash, shaded(banner.slash, slash.bounds()), 3);
}

// Builds a solid block of letters from back to front: the ink around it, the sides, then the face.
void drawLetters(Canvas& canvas, const Banner& banner) {
    constexpr int kDepth = 9;
    // Confines the lean to this function, so that sparkles drawn afterwards keep their upright
    // places. The scope has to stay in a named variable to last until the end.
    const auto saved = canvas.scope();
    lean(canvas, canvas.middle().y, 0.2);
    const Path letters = Font::display().centred(banner.words, 124, at(canvas, 0, 4), 468);
    // Ten copies, one unit apart, merge into a single ink border around face and sides. They must
    // all come before the first fill, or the ink would run over the letters.
    for (int depth = 0; depth <= kDepth; ++depth)
        canvas.stroke(letters.moved({0, 1.0 * depth}), kInk, 13);
    // Fills the sides from the deepest copy up to 1; depth 0 is left for the face.
    for (int depth = kDepth; depth > 0; --depth)
        canvas.fill(letters.moved({0, 1.0 * depth}), rgb(banner.letters.dark).darker(0.3));
    const Rect area = letters.bounds();
    const Color light = rgb(banner.letters.light), base = rgb(banner.letters.base), dark = rgb(banner.letters.dark);
    // The jump from base to a darker mix between 0.5 and 0.52 makes a hard line across the middle,
    // like a reflection in polished metal. On letters 100 units high it takes only 2 units.
    canvas.outlined(letters,
                    Paint::linear({0, area.y}, {0, area.bottom()},
                                  {{0, light}, {0.5, base}, {0.52, mix(base, dark, 0.55)}, {1, mix(base, light, 0.2)}}),
                    1.5, light);
}

// The slash goes under the letters and the sparkles over both.
void drawBanner(Canvas& canvas, const Banner& banner) {
    drawSlash(canvas, banner);
    drawLetters(canvas, banner);
    if (!banner.sparkles) return;
    drawSparkle(canvas, at(canvas, -218, 46), 28);
    drawSparkle(canvas, at(canvas, 96, 44), 18);
    drawSparkle(canvas, at(canvas, 200, -34), 22);
}

}  // namespace

// The callbacks keep a reference to their banner, which holds because the table has static
// storage; a local table would leave them dangling if a picture were drawn after this returns.
void addBanners(Catalogue& catalogue) {
    for (const Banner& banner : kBanners)
        catalogue.picture(banner.name, 560, 180, [&banner](Canvas& canvas) { drawBanner(canvas, banner); });
}

}  // namespace qv::art::ui
