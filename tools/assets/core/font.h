// Turns text into shapes. A font may be used from several threads at once.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/path.h"

namespace qv::art {

// Printable ASCII only.
class Font {
public:
    // A bare file name is looked for in the folder of the game's typeface.
    explicit Font(const std::string& file);

    // The face of titles, and that of other text.
    static const Font& display();
    static const Font& text();

    // Starts at the origin, on the baseline. `size` is the em in pixels; `spacing` is added between letters.
    Path outline(std::string_view words, double size, double spacing = 0) const;
    // With the middle of its capitals at `middle`; narrowed to `maxWidth` if that is given and exceeded.
    Path centred(std::string_view words, double size, Point middle, double maxWidth = 0) const;
    double width(std::string_view words, double size, double spacing = 0) const;
    double capHeight(double size) const;

private:
    struct Glyph {
        Path shape;
        double advance = 0;
    };

    const Glyph& glyph(char letter) const { return glyphs_.at(static_cast<unsigned char>(letter)); }

    std::array<Glyph, 127> glyphs_;
};

}  // namespace qv::art
