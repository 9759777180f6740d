// A bitmap font read from a text ".fnt" file, and the breaking of a text into lines.
#pragma once

#include <string_view>
#include <vector>

#include "engine/pictures.h"

namespace qv {

enum class TextAlign { Left, Centre };

// The forms of the digits. A font may carry narrower ones for numbers that must fit a tight room, as the characters
// 0x80 to 0x89; where it lacks one, its usual digit stands.
enum class Figures { Regular, Condensed };

struct PlacedLetter {
    const SpriteFrame* frame;  // Of no size for a blank.
    Vec2 corner;               // Its lower left, within the text's box.
};

struct TextLayout {
    std::vector<PlacedLetter> letters;
    Size size;
};

class Font {
public:
    // Loaded once and kept. A missing font is reported once and has no letters.
    static const Font& named(std::string_view file);

    // Characters that the font lacks are left out.
    TextLayout layOut(std::string_view text, TextAlign align, float maxLineWidth,
                      Figures figures = Figures::Regular) const;
    const std::string& name() const { return name_; }
    const Texture* texture() const { return texture_; }

private:
    struct Glyph {
        SpriteFrame frame;
        Vec2 offset;  // From the pen and the top of the line, y down.
        float advance = 0;
    };

    bool load(std::string_view file);
    const Glyph* glyph(char character, Figures figures) const;
    float widthOf(std::string_view line, Figures figures) const;
    std::vector<std::string_view> breakLines(std::string_view text, float maxLineWidth, Figures figures) const;

    std::string name_;
    const Texture* texture_ = nullptr;
    float lineHeight_ = 0;
    std::vector<Glyph> glyphs_;  // By character code.
};

}  // namespace qv
