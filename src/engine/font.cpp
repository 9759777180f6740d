/*
 * Reads a text ".fnt" file into a table of 256 glyphs and turns texts into placed letters. A text
 * goes through breakLines, which cuts it into views, and then through layOut, which moves a pen
 * along them; both look characters up with glyph, so one without a glyph takes no width in either.
 * The views point into the caller's text, and the placed letters point into the font's own glyph
 * table, so neither may outlive what it points to.
 */
#include "engine/font.h"

#include <algorithm>
#include <charconv>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/name_map.h"

namespace qv {
namespace {

// `start` may equal the size once, so an empty text gives one empty line, and "a\n" gives "a" and
// then "".
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The rest of the line after " key=".
std::string_view field(std::string_view line, const std::string& key) {
    // The blank in front keeps a short key from matching the end of a longer one. The 2 below
    // counts that blank and the '='; the result runs on to the end of the line, so the callers
    // find the end of the value themselves.
    const size_t at = line.find(' ' + key + '=');
    return at == std::string_view::npos ? std::string_view() : line.substr(at + key.size() + 2);
}

float number(std::string_view line, const std::string& key) {
    const std::string_view text = field(line, key);
    int value = 0;
    // Stops at the first character that is no digit, after an optional minus. A missing key, or a
    // value that is no number, leaves 0.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return static_cast<float>(value);
}

std::string_view quoted(std::string_view line, const std::string& key) {
    const std::string_view text = field(line, key);
    // For "a.png" in quotes the closing quote is at 6, and 6 - 1 is the length of the name.
    // Without a closing quote the rest of the line is taken.
    return text.starts_with('"') ? text.substr(1, text.find('"', 1) - 1) : std::string_view();
}

}  // namespace

const Font& Font::named(std::string_view file) {
    static NameMap<Font> fonts;
    return fonts.findOrMake(file, [file](Font& font) {
        font.name_ = file;
        if (!font.load(file)) reportMissingAsset(file);
    });
}

// False where the file cannot be read or gives no line height above 0.
bool Font::load(std::string_view file) {
    const std::optional<std::string> text = files::readAsset(file);
    if (!text) return false;
    glyphs_.resize(256);
    for (const std::string_view line : linesOf(*text)) {
        if (line.starts_with("common ")) lineHeight_ = number(line, "lineHeight");
        if (line.starts_with("page ")) texture_ = pictures::file(files::beside(file, quoted(line, "file")))->texture;
        if (!line.starts_with("char ")) continue;
        const float code = number(line, "id");
        // Tested before the cast, since a negative float has no defined value as a size_t. A line
        // without an id reads as 0 and fills that entry.
        if (code < 0 || code >= static_cast<float>(glyphs_.size())) continue;
        const float width = number(line, "width");
        const float height = number(line, "height");
        // The frame takes the texture known at this moment, so the "page" line has to come before
        // the "char" lines that use it.
        glyphs_[static_cast<size_t>(code)] = {.frame = {.texture = texture_,
                                                        .area = {number(line, "x"), number(line, "y"), width, height},
                                                        .size = {width, height},
                                                        .box = {0, 0, width, height}},
                                              .offset = {number(line, "xoffset"), number(line, "yoffset")},
                                              .advance = number(line, "xadvance")};
    }
    return lineHeight_ > 0;
}

const Font::Glyph* Font::glyph(char character, Figures figures) const {
    constexpr size_t kCondensedDigits = 0x80;
    // A plain char may be signed: without this cast a byte from 0x80 up could become a huge index.
    const size_t code = static_cast<unsigned char>(character);
    if (figures == Figures::Condensed && character >= '0' && character <= '9') {
        // '3' becomes 0x80 + 51 - 48 = 0x83.
        const size_t condensed = kCondensedDigits + code - '0';
        if (condensed < glyphs_.size() && glyphs_[condensed].advance > 0) return &glyphs_[condensed];
    }
    // An advance of 0 marks an entry that the file did not fill.
    return code < glyphs_.size() && glyphs_[code].advance > 0 ? &glyphs_[code] : nullptr;
}

float Font::widthOf(std::string_view line, Figures figures) const {
    float width = 0;
    for (const char character : line)
        if (const Glyph* found = glyph(character, figures)) width += found->advance;
    return width;
}

std::vector<std::string_view> Font::breakLines(std::string_view text, float maxLineWidth, Figures figures) const {
    std::vector<std::string_view> lines;
    for (std::string_view rest : linesOf(text)) {
        bool broken = false;
        while (maxLineWidth > 0 && widthOf(rest, figures) > maxLineWidth) {
            broken = true;
            // At the last blank or after the last '/' that fits, or else after the last letter that fits.
            size_t fits = 1;
            // Starts from one letter that is taken even if it is too wide, so each round shortens
            // `rest` and the loop ends. With letters 10 wide and a limit of 45, "abc defg" gives
            // fits = 4, cut = 3, and the lines "abc" and "defg".
            for (float width = widthOf(rest.substr(0, 1), figures); fits < rest.size(); ++fits) {
                width += widthOf(rest.substr(fits, 1), figures);
                if (width > maxLineWidth) break;
            }
            size_t cut = fits;
            // Begins at the first character that did not fit, since a blank there is dropped and
            // needs no room. It stops before 0, where a cut would take nothing off.
            for (size_t at = fits; at > 0; --at) {
                if ((at < rest.size() && rest[at] == ' ') || rest[at - 1] == '/') {
                    cut = at;
                    break;
                }
            }
            const std::string_view line = rest.substr(0, cut);
            // On nothing but blanks, find_last_not_of gives npos, and npos + 1 is 0: the line is
            // empty.
            lines.push_back(line.substr(0, line.find_last_not_of(' ') + 1));
            const size_t next = rest.find_first_not_of(' ', cut);
            rest = next == std::string_view::npos ? std::string_view() : rest.substr(next);
        }
        // An empty line of the text itself is kept, but not the empty rest left when a broken line
        // ended in blanks.
        if (!rest.empty() || !broken) lines.push_back(rest);
    }
    return lines;
}

TextLayout Font::layOut(std::string_view text, TextAlign align, float maxLineWidth, Figures figures) const {
    TextLayout layout;
    // Without this, an empty text would be one empty line and as high as a line.
    if (text.empty()) return layout;
    const std::vector<std::string_view> lines = breakLines(text, maxLineWidth, figures);
    for (const std::string_view line : lines)
        layout.size.width = std::max(layout.size.width, widthOf(line, figures));
    layout.size.height = lineHeight_ * static_cast<float>(lines.size());

    float top = layout.size.height;
    for (const std::string_view line : lines) {
        // Centred within the widest line, not within maxLineWidth: a line of 60 beside one of 100
        // starts at 20.
        float pen = align == TextAlign::Centre ? (layout.size.width - widthOf(line, figures)) / 2 : 0;
        for (const char character : line) {
            const Glyph* found = glyph(character, figures);
            if (!found) continue;
            // y is up but the glyph's offset counts down from the top of the line, so both it and
            // the height are taken off. At a top of 40, an offset of 3 and a height of 12 put the
            // corner at 25.
            layout.letters.push_back(
                {&found->frame, {pen + found->offset.x, top - found->offset.y - found->frame.size.height}});
            pen += found->advance;
        }
        top -= lineHeight_;
    }
    return layout;
}

}  // namespace qv
