// The bitmap fonts: printable ASCII and a set of condensed digits, outlined so that it reads on any background.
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
    bool condensedDigits = true;
};

constexpr FontStyle kFonts[] = {
    {"GoldFont", kText, {0xfffbe0, 0xffdd5c, 0xf59b1e}},
    {"GreenFont", kText, {0xefffd8, 0x8df56a, 0x2fbf55}},
    {"RedFont", kText, {0xffd2c4, 0xff6a5c, 0xe82a45}},
    {"PinkFont", kText, {0xffeefb, 0xff9ddd, 0xf056c0}},
    {"BlueFont", kText, {0xf2fdff, 0x8fe0ff, 0x459ef7}},
    {"GrayFont", kText, {0xe3e5f2, 0xb0b4cc, 0x8185a5}},
    {"ComboFont", kText, {0xfffbc8, 0xffb02e, 0xf5381e}, 0.16},
    {"HitText", kHeadline, {0xffffff, 0xfff3b8, 0xffae26}, 0.12, false},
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

// The narrower figures that the text fonts also carry, for numbers that must fit a tight room: the digits drawn
// narrower, with less space between them, all of one advance. The game's font reader knows them by these codes.
constexpr int kCondensedDigits = 0x80;
constexpr double kCondensedWidth = 0.72;
constexpr double kCondensedSpacing = 1.2;

// Packs a font's letters onto its page, in rows, and lists them in the ".fnt" text.
class FontPage {
public:
    explicit FontPage(const FontStyle& style) : style_(style), page_(kPageWidth, kPageHeight) {}

    void add(int code, const Path& letter, double advance, bool blank = false) {
        const Metrics& metrics = style_.metrics;
        const double margin = metrics.rim + 2 + style_.slope * metrics.size / 2;
        const Rect ink = blank ? Rect{} : letter.bounds();
        const int left = static_cast<int>(std::floor(ink.x - margin));
        const int top = static_cast<int>(std::floor(ink.y - metrics.rim - 1));
        const int width = static_cast<int>(std::ceil(ink.right() + margin)) - left;
        const int height = static_cast<int>(std::ceil(ink.bottom() + metrics.rim + kShadowDrop + 1)) - top;
        if (x_ + width > kPageWidth) {
            x_ = 0;
            y_ += kRowHeight;
        }
        drawLetter(page_, style_, letter, {static_cast<double>(x_ - left), static_cast<double>(y_ + kRowBase)});
        chars_ +=
            fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n", code, x_,
                        y_ + kRowBase + top, width, height, left, metrics.base + top, std::lround(advance));
        ++count_;
        x_ += width + 2;
    }

    void write(Output& output) const {
        const Metrics& metrics = style_.metrics;
        output.write(
            fmt::format("fonts/{}.fnt", style_.name),
            fmt::format("info face=\"{0}\" size={1}\ncommon lineHeight={2} base={3} scaleW={4} scaleH={5} "
                        "pages=1\npage id=0 file=\"{0}.png\"\nchars count={6}\n",
                        style_.name, metrics.size, metrics.lineHeight, metrics.base, kPageWidth, kPageHeight, count_) +
                chars_);
        output.writePng(fmt::format("fonts/{}.png", style_.name), page_);
    }

private:
    const FontStyle& style_;
    Canvas page_;
    std::string chars_;
    int count_ = 0;
    int x_ = 0, y_ = 0;
};

void writeFont(Output& output, const FontStyle& style) {
    const Metrics& metrics = style.metrics;
    const Font& face = metrics.face();
    FontPage page(style);
    for (char code = ' '; code <= '~'; ++code) {
        const std::string word(1, code);
        page.add(code, face.outline(word, metrics.size).moved({metrics.spacing / 2, 0}),
                 face.width(word, metrics.size) + metrics.spacing, code == ' ');
    }
    if (style.condensedDigits) {
        for (char digit = '0'; digit <= '9'; ++digit) {
            const std::string word(1, digit);
            // Each in the middle of its advance, so that a narrow one leaves no wider gap on one side.
            const Path letter = face.outline(word, metrics.size).scaled(kCondensedWidth, 1);
            const double advance = std::round(kCondensedWidth * face.width(word, metrics.size) + kCondensedSpacing);
            const Rect ink = letter.bounds();
            page.add(kCondensedDigits + digit - '0', letter.moved({advance / 2 - (ink.x + ink.width / 2), 0}), advance);
        }
    }
    page.write(output);
}

}  // namespace

void addFonts(Catalogue& catalogue) {
    for (const FontStyle& style : kFonts)
        catalogue.add(fmt::format("fonts/{}", style.name), [&style](Output& output) { writeFont(output, style); });
}

}  // namespace qv::art::ui
