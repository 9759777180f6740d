/*
 * Loads the glyphs of a font once, as paths one em in size with y pointing down, and then sets
 * text by scaling and shifting copies of them. FreeType is needed only in the constructor and is
 * shut down before that returns. Afterwards the glyph table is only read, and a letter beyond its
 * end makes `glyph` throw.
 */
#include "core/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace qv::art {
namespace {

Point toPoint(const FT_Vector* vector) {
    return {static_cast<double>(vector->x), static_cast<double>(-vector->y)};
}

Path trace(FT_Outline& outline) {
    using Vector = const FT_Vector*;
    FT_Outline_Funcs steps{};
    steps.move_to = [](Vector end, void* path) {
        // FreeType does not report the end of a contour, so the previous one is closed when the
        // next begins, and the last after the walk. On the empty path at the start, `close` does
        // nothing.
        static_cast<Path*>(path)->close().moveTo(toPoint(end));
        return 0;
    };
    steps.line_to = [](Vector end, void* path) {
        static_cast<Path*>(path)->lineTo(toPoint(end));
        return 0;
    };
    steps.conic_to = [](Vector control, Vector end, void* path) {
        static_cast<Path*>(path)->quadTo(toPoint(control), toPoint(end));
        return 0;
    };
    steps.cubic_to = [](Vector control1, Vector control2, Vector end, void* path) {
        static_cast<Path*>(path)->curveTo(toPoint(control1), toPoint(control2), toPoint(end));
        return 0;
    };
    Path path;
    FT_Outline_Decompose(&outline, &steps, &path);
    return path.close();
}

}  // namespace

Font::Font(const std::string& file) {
    const std::string path = std::filesystem::path(QUORVANE_FONT_DIR) / file;
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) throw std::runtime_error("cannot start FreeType");
    // Shutting the library down also frees the face, even when a line below throws.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);
    FT_Face face = nullptr;
    if (FT_New_Face(library, path.c_str(), 0, &face)) throw std::runtime_error("cannot read the font " + path);

    const double em = face->units_per_EM;
    for (std::size_t code = ' '; code < glyphs_.size(); ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_NO_SCALE)) throw std::runtime_error("a letter is missing in " + path);
        // Unscaled loading gives font units; dividing by the em turns them into shares of the
        // size.
        glyphs_[code] = {trace(face->glyph->outline).scaled(1 / em), face->glyph->metrics.horiAdvance / em};
    }
}

const Font& Font::display() {
    static const Font font("LeagueSpartan-Black.otf");
    return font;
}

const Font& Font::text() {
    static const Font font("LeagueSpartan-Bold.otf");
    return font;
}

Path Font::outline(std::string_view words, double size, double spacing) const {
    Path path;
    double pen = 0;
    for (char letter : words) {
        path.add(glyph(letter).shape.scaled(size).moved({pen, 0}));
        pen += glyph(letter).advance * size + spacing;
    }
    return path;
}

Path Font::centred(std::string_view words, double size, Point middle, double maxWidth) const {
    const double natural = width(words, size);
    const double squeeze = maxWidth > 0 && natural > maxWidth ? maxWidth / natural : 1;
    // Centring comes before the squeeze, which works about x = 0 and so keeps the text centred.
    // Capitals rise from the baseline to negative y, hence the shift down by half their height. A
    // width of 300 with a limit of 240 is squeezed by 0.8, at full height.
    return outline(words, size).moved({-natural / 2, capHeight(size) / 2}).scaled(squeeze, 1).moved(middle);
}

double Font::width(std::string_view words, double size, double spacing) const {
    double total = 0;
    for (char letter : words)
        total += glyph(letter).advance * size + spacing;
    // Spacing goes between letters, so the one after the last is taken off.
    return words.empty() ? 0 : total - spacing;
}

double Font::capHeight(double size) const {
    return glyph('H').shape.bounds().height * size;
}

}  // namespace qv::art
