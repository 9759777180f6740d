// The bitmap fonts: printable ASCII, outlined so that it reads on any background.
#include <fmt/core.h>

#include <cmath>
#include <string>

#include "interface/paint.h"
#include "interface/parts.h"

namespace qv::art::ui {
namespace {

// The screens place their labels for these measures.
struct Metrics {
    const Font& (*face)();
    double size;
    double spacing;
    double weight;  // added to each side of a stroke
    double rim;
    int lineHeight;
    int base;
};

constexpr Metrics kText{narrowFont, 48, 2.2, 0.7, 3.8, 52, 41};
constexpr Metrics kHeadline{Font::display, 42, 1.6, 0, 3, 42, 35};

struct FontStyle {
    const char* name;
    Metrics metrics;
    Tone tone;
    double slope = 0;
};

constexpr FontStyle kFonts[] = {
    {"GoldFont", kText, {0xfffbe0, 0xffdd5c, 0xf59b1e}},
    {"GreenFont", kText, {0xefffd8, 0x8df56a, 0x2fbf55}},
    {"RedFont", kText, {0xffd2c4, 0xff6a5c, 0xe82a45}},
    {"PinkFont", kText, {0xffeefb, 0xff9ddd, 0xf056c0}},
    {"BlueFont", kText, {0xf2fdff, 0x8fe0ff, 0x459ef7}},
    {"GrayFont", kText, {0xe3e5f2, 0xb0b4cc, 0x8185a5}},
    {"ComboFont", kText, {0xfffbc8, 0xffb02e, 0xf5381e}, 0.16},
    {"HitText", kHeadline, {0xffffff, 0xfff3b8, 0xffae26}, 0.12},
};

constexpr int kPageWidth = 1024, kPageHeight = 360;
constexpr int kRowHeight = 72, kRowBase = 50;
constexpr double kShadowDrop = 1.5;

void drawLetter(Canvas& page, const FontStyle& style, const Path& letter, Point pen) {
    const auto saved = page.scope();
    const double capHeight = style.metrics.face().capHeight(style.metrics.size);
    page.translate(pen);
    lean(page, -capHeight / 2, style.slope);
    page.stroke(letter.moved({0, kShadowDrop}), kInk, 2 * style.metrics.rim);
    const Paint face = shaded(style.tone, {0, -capHeight, 0, capHeight});
    page.outlined(letter, face, style.metrics.rim);
    page.stroke(letter, face, 2 * style.metrics.weight);
}

void writeFont(Output& output, const FontStyle& style) {
    const Metrics& metrics = style.metrics;
    const double margin = metrics.rim + 2 + style.slope * metrics.size / 2;
    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={2} base={3} scaleW={4} scaleH={5} pages=1\n"
        "page id=0 file=\"{0}.png\"\nchars count={6}\n",
        style.name, metrics.size, metrics.lineHeight, metrics.base, kPageWidth, kPageHeight, '~' - ' ' + 1);

    Canvas page(kPageWidth, kPageHeight);
    int x = 0, y = 0;
    for (char code = ' '; code <= '~'; ++code) {
        const std::string word(1, code);
        const Path letter = metrics.face().outline(word, metrics.size).moved({metrics.spacing / 2, 0});
        const Rect ink = code == ' ' ? Rect{} : letter.bounds();
        const int left = static_cast<int>(std::floor(ink.x - margin));
        const int top = static_cast<int>(std::floor(ink.y - metrics.rim - 1));
        const int width = static_cast<int>(std::ceil(ink.right() + margin)) - left;
        const int height = static_cast<int>(std::ceil(ink.bottom() + metrics.rim + kShadowDrop + 1)) - top;
        if (x + width > kPageWidth) {
            x = 0;
            y += kRowHeight;
        }
        drawLetter(page, style, letter, {static_cast<double>(x - left), static_cast<double>(y + kRowBase)});
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                            static_cast<int>(code), x, y + kRowBase + top, width, height, left, metrics.base + top,
                            std::lround(metrics.face().width(word, metrics.size) + metrics.spacing));
        x += width + 2;
    }
    output.write(fmt::format("fonts/{}.fnt", style.name), text);
    output.writePng(fmt::format("fonts/{}.png", style.name), page);
}

}  // namespace

void addFonts(Catalogue& catalogue) {
    for (const FontStyle& style : kFonts)
        catalogue.add(fmt::format("fonts/{}", style.name), [&style](Output& output) { writeFont(output, style); });
}

}  // namespace qv::art::ui
