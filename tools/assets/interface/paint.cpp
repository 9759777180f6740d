/*
 * Turns outlines, tones and words into drawings on a Canvas for the interface pictures. An icon's
 * layers go through trace to become paths, then through drawLayer, which inks and shades them.
 * Keys, plates and panels are stacked from the outside in, from ink to metal edge to face, and
 * some return the inner shape for callers to draw on. Code that changes the clip or the axes holds
 * a canvas scope, so the change ends with it; lean leaves that to its caller.
 */
#include "interface/paint.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <sstream>
#include <string>

namespace qv::art::ui {
namespace {

// Reads up to five numbers after the letter. A shape that needs fewer leaves the rest at 0 and its
// case does not use them: O50 50 44 gives centre 50 50 and radius 44. A letter other than O, E or
// R is taken as a star.
Path wholeShape(std::string_view command) {
    std::istringstream in{std::string(command.substr(1))};
    Point place;
    double a = 0, b = 0;
    int points = 0;
    in >> place.x >> place.y >> a >> b >> points;
    switch (command.front()) {
        case 'O': return Path::circle(place, a);
        case 'E': return Path::ellipse(place, a, b);
        case 'R': return Path::rect({place.x, place.y, a, b});
        default: return Path::star(place, points, a, b);
    }
}

// Works byte by byte. Taking the letter as unsigned char matters, because std::toupper is
// undefined for negative values other than EOF.
std::string capitals(std::string_view words) {
    std::string upper(words);
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return upper;
}

// A shadow along the lower right edge and a rim light along the upper left.
void fillCelShaded(Canvas& canvas, const Path& shape, Tone tone) {
    const auto saved = canvas.scope();
    canvas.clip(shape);
    canvas.paint(mix(rgb(tone.base), rgb(tone.dark), 0.9));
    // What the shifted copy leaves uncovered at the lower right stays dark. The next fill, clipped
    // to this copy and shifted back a little, leaves the light rim at the upper left in the same
    // way.
    const Path lit = shape.moved({-2.5, -3.5});
    canvas.fill(lit, rgb(tone.light).lighter(0.4));
    canvas.clip(lit);
    canvas.fill(shape.moved({1.5, 2}), shaded(tone, shape.bounds()));
}

void drawLayer(Canvas& canvas, const IconLayer& layer, const Path& shape, double seam) {
    const bool body = layer.kind == LayerKind::Body;
    // The stroke is centred on the outline and the colour then covers its middle, so half the seam
    // shows on each side of a line, and only the outer half around a filled shape.
    if (body) canvas.stroke(shape, kInk, layer.lineWidth + seam);
    if (layer.lineWidth > 0) {
        canvas.stroke(shape, body ? shaded(layer.tone, shape.bounds()) : Paint(rgb(layer.tone.base)), layer.lineWidth);
    } else if (body) {
        fillCelShaded(canvas, shape, layer.tone);
    } else {
        canvas.fill(shape, rgb(layer.tone.base));
    }
}

void drawLattice(Canvas& canvas, Rect area) {
    constexpr double kStep = 44;
    Path lines;
    // Starts one height to the left so that slanting lines also cover the left side. They overrun
    // the area at both sides, so the caller must clip, as drawPanel does.
    for (double x = area.x - area.height; x < area.right(); x += kStep) {
        lines.moveTo({x, area.y}).lineTo({x + area.height, area.bottom()});
        lines.moveTo({x, area.bottom()}).lineTo({x + area.height, area.y});
    }
    canvas.stroke(lines, Paint::vertical(area.y, area.bottom(), rgb(0xb9b0ff, 0.015), rgb(0xb9b0ff, 0.07)), 1.5);
}

// Calls `draw` with the origin in each corner in turn and the axes pointing inwards.
template <typename Draw>
void inEachCorner(Canvas& canvas, Rect area, Draw draw) {
    // A negative scale mirrors the axis, so a drawing made for the upper left corner fits all
    // four. The scope must be inside the loop, or the moves and flips would add up.
    for (const double x : {1, -1}) {
        for (const double y : {1, -1}) {
            const auto saved = canvas.scope();
            canvas.translate({x > 0 ? area.x : area.right(), y > 0 ? area.y : area.bottom()});
            canvas.scale(x, y);
            draw();
        }
    }
}

}  // namespace

// Here y counts upwards from the centre: 0, 10 is a point 10 above it.
Point at(const Canvas& canvas, double x, double y) {
    return canvas.middle() + Point{x, -y};
}

Rect around(Point middle, double width, double height) {
    return {middle.x - width / 2, middle.y - height / 2, width, height};
}

// The search starts at 1 to step over the piece's own letter, so each turn takes at least one
// character and the loop ends. R73 34 10 32 R90 34 6 32 splits into two rectangles. L, C, Q and Z
// do not split, so they stay with their M.
Path trace(std::string_view outline) {
    Path path;
    while (!outline.empty()) {
        const std::string_view piece = outline.substr(0, outline.find_first_of("MOERS", 1));
        path.add(piece.front() == 'M' ? Path::parse(piece) : wholeShape(piece));
        outline.remove_prefix(piece.size());
    }
    return path;
}

// The extra 1 keeps the gradient from having no length when the area is flat, as the bounds of a
// level line are.
Paint shaded(Tone tone, Rect area) {
    return Paint::linear({0, area.y}, {0, area.bottom() + 1},
                         {{0, rgb(tone.light)}, {0.5, rgb(tone.base)}, {1, mix(rgb(tone.base), rgb(tone.dark), 0.8)}});
}

// Going dark at 0.55 and back to the base at 0.75 makes the band that reads as metal.
Paint polished(Tone tone, Rect area) {
    const Color light = rgb(tone.light), base = rgb(tone.base), dark = rgb(tone.dark);
    return Paint::linear(
        {0, area.y}, {0, area.bottom()},
        {{0, light}, {0.3, base}, {0.55, mix(base, dark, 0.7)}, {0.75, base}, {1, mix(base, dark, 0.8)}});
}

// Shifts x by slope times the height above y, so the line at y stays put: with 0.12, a point 10
// above moves 1.2 to the right. It stays in force until the caller's scope ends.
void lean(Canvas& canvas, double y, double slope) {
    const cairo_matrix_t shear{1, 0, -slope, 1, slope * y, 0};
    cairo_transform(canvas.cairo(), &shear);
}

void drawIcon(Canvas& canvas, const Icon& icon, Point middle, double size) {
    const auto saved = canvas.scope();
    canvas.translate(middle);
    canvas.scale(size / 100);
    canvas.translate({-50, -50});
    // The rim is held between 3.5 and 8 in canvas units, then divided by the scale because strokes
    // are drawn in box units. Size 50 gives 5, or 10 in the box; size 24 is raised to 3.5, about
    // 14.6. Size must be above 0.
    const double rim = std::clamp(size * 0.1, 3.5, 8.0) * 100 / size;
    // All outer ink goes down before any colour; otherwise the wide rim of a later layer would
    // cover the layers under it.
    for (const IconLayer& layer : icon) {
        if (layer.kind == LayerKind::Body) canvas.stroke(trace(layer.outline), kInk, layer.lineWidth + rim);
    }
    for (const IconLayer& layer : icon)
        drawLayer(canvas, layer, trace(layer.outline), rim * 0.6);
}

void drawWatermark(Canvas& canvas, const Icon& icon, Point middle, double size, Color color) {
    // The extra fifth leaves room for the rim, which may fall outside the icon's box.
    const int side = static_cast<int>(size * 1.2);
    Canvas mark(side, side);
    drawIcon(mark, icon, mark.middle(), size);
    // Atop keeps the tint to pixels the icon has already covered, so the rest of the square stays
    // clear. The colour's own alpha is used only when the mark is placed.
    mark.blend(Blend::Atop);
    mark.paint(color.alpha(0.85));
    canvas.drawCentred(mark, middle, 1, color.a);
}

void drawSparkle(Canvas& canvas, Point middle, double radius, Color color) {
    canvas.light(middle, radius, color.alpha(0.6));
    canvas.fill(Path::star(middle, 4, radius, radius * 0.2), color);
}

void drawJewel(Canvas& canvas, Point middle, double radius, Tone tone) {
    // A star of two points with equal radii has four corners at the same distance, which makes a
    // diamond.
    const auto diamond = [&](double size) { return Path::star(middle, 2, size, size); };
    canvas.outlined(diamond(radius), shaded(tone, around(middle, 2 * radius, 2 * radius)), 1.8);
    canvas.fill(Path::polygon({middle, middle + Point{-radius, 0}, middle + Point{0, -radius}}), kWhite.alpha(0.55));
    canvas.fill(Path::polygon({middle, middle + Point{radius, 0}, middle + Point{0, radius}}), kInk.alpha(0.25));
}

void drawRays(Canvas& canvas, Point middle, double radius, Color color, int count) {
    Path rays;
    // Each ray fills 0.45 of its step: twelve rays stand 30 degrees apart and are 13.5 wide. Their
    // outer ends are straight, and the fade finishes at 0.95 of the radius, which hides that from
    // five rays up.
    const double step = 360.0 / count;
    for (int i = 0; i < count; ++i)
        rays.add(Path::polygon({middle, middle + polar(radius, i * step), middle + polar(radius, (i + 0.45) * step)}));
    canvas.fill(rays, Paint::radial(middle, radius, {{0, color}, {0.95, color.alpha(0)}}));
}

void drawRule(Canvas& canvas, Point middle, double width, Color color, double thickness) {
    const Rect line = around(middle, width, thickness);
    canvas.fill(Path::rect(line),
                Paint::linear({line.x, 0}, {line.right(), 0},
                              {{0, color.alpha(0)}, {0.2, color}, {0.8, color}, {1, color.alpha(0)}}));
}

// The font is loaded on the first call and kept for later ones.
const Font& narrowFont() {
    static const Font font(QUORVANE_NARROW_FONT);
    return font;
}

// Measures the same capitals that drawTitle draws. The ink rim and the lean are not counted, nor
// is any maxWidth.
double titleWidth(std::string_view words, double size) {
    return Font::display().width(capitals(words), size);
}

void drawTitle(Canvas& canvas, std::string_view words, Point middle, double size, double maxWidth, Tone tone) {
    const auto saved = canvas.scope();
    // Leaning about the middle's own y keeps the title centred where the caller asked.
    lean(canvas, middle.y, 0.12);
    const Path letters = Font::display().centred(capitals(words), size, middle, maxWidth);
    const double rim = std::max(2.0, size * 0.09);
    // The ink is wider than the outline that follows and sits lower, so it shows as a shadow under
    // the letters.
    canvas.stroke(letters.moved({0, rim * 0.6}), kInk, 2 * rim);
    canvas.outlined(letters, shaded(tone, letters.bounds()), rim);
}

void drawText(Canvas& canvas, std::string_view words, Point middle, double size, Color color, double maxWidth) {
    canvas.outlined(narrowFont().centred(words, size, middle, maxWidth), color, std::max(1.5, size * 0.08));
}

// The point is the left end of the line at mid height, not on the baseline.
void drawTextFrom(Canvas& canvas, std::string_view words, Point left, double size, Color color) {
    drawText(canvas, words, left + Point{narrowFont().width(words, size) / 2, 0}, size, color);
}

// Returns the top face, without the lip below it, so that callers can centre a caption on what
// looks like the surface.
Rect drawKey(Canvas& canvas, Rect area, Tone face, Tone edge) {
    const double cut = std::min(16.0, area.height * 0.24);
    const Rect rim = area.inset(2.5), body = area.inset(5.5);
    const Rect top{body.x, body.y, body.width, body.height - std::min(6.0, area.height * 0.08)};
    canvas.fill(Path::cutRect(area, cut), kInk);
    // An inset of d shortens a slanting corner by about 0.59 d if the border is to keep an even
    // width: 2.5 gives 1.5 and 5.5 gives 3.2. drawPlate follows the same rule.
    canvas.fill(Path::cutRect(rim, cut - 1.5), polished(edge, rim));
    canvas.outlined(Path::cutRect(body, cut - 3.2), rgb(face.dark).darker(0.2), 1, kInk.alpha(0.75));

    const Path surface = Path::cutRect(top, cut - 3.2);
    canvas.fill(surface, Paint::vertical(top.y, top.bottom(), mix(rgb(face.base), rgb(face.light), 0.45),
                                         mix(rgb(face.base), rgb(face.dark), 0.3)));
    // The streaks overrun the face by 9 at both ends, and the clip trims them. It also halves the
    // last stroke, leaving 1.5 inside the edge.
    const auto saved = canvas.scope();
    canvas.clip(surface);
    canvas.fill(Path::rect({top.x, top.y, top.width, top.height * 0.48}), kWhite.alpha(0.13));
    const double x = top.right() - top.height * 0.9, slant = top.height * 0.5;
    canvas.stroke(Path::line({{x + slant, top.y - 9}, {x - 9, top.bottom() + 9}}), kWhite.alpha(0.1), 14);
    canvas.stroke(Path::line({{x + slant + 17, top.y - 9}, {x + 8, top.bottom() + 9}}), kWhite.alpha(0.1), 5);
    canvas.stroke(surface, Paint::vertical(top.y, top.bottom(), kWhite.alpha(0.6), rgb(face.light, 0.25)), 3);
    return top;
}

void drawRoundKey(Canvas& canvas, Point middle, double radius, Tone face, Tone edge) {
    // The rim stops shrinking below radius 50, so the face shrinks faster there and is gone at
    // radius 6.75.
    const double rim = std::max(2.5, radius * 0.05), inner = radius - 2.7 * rim;
    canvas.outlined(Path::circle(middle, radius - rim), polished(edge, around(middle, 2 * radius, 2 * radius)), rim);
    const Path surface = Path::circle(middle, inner);
    canvas.outlined(
        surface,
        Paint::radial(middle + Point{0, -inner * 0.35}, inner * 1.4,
                      {{0, mix(rgb(face.base), rgb(face.light), 0.5)}, {0.55, rgb(face.base)}, {1, rgb(face.dark)}}),
        rim * 0.45);
    const auto saved = canvas.scope();
    canvas.clip(surface);
    canvas.fill(Path::ellipse(middle + Point{0, -inner * 0.8}, inner * 1.3, inner * 0.8), kWhite.alpha(0.12));
    canvas.stroke(surface, Paint::vertical(middle.y - inner, middle.y, kWhite.alpha(0.55), kWhite.alpha(0)), rim * 1.2);
}

Path drawPlate(Canvas& canvas, Rect area, Tone face, Tone edge, double cut) {
    canvas.fill(Path::cutRect(area, cut), kInk);
    canvas.fill(Path::cutRect(area.inset(2), cut - 1.2), polished(edge, area));
    const Path field = Path::cutRect(area.inset(6), cut - 3.5);
    canvas.outlined(field, shaded(face, area), 1.2);
    return field;
}

// Returns the inner field, not the outer edge, as the shape to clip further decoration to.
Path drawPanel(Canvas& canvas, Rect area, Tone face, Tone edge) {
    const Path field = drawPlate(canvas, area.inset(2), face, edge, 20);
    {
        // The inner scope drops the clip before the corner guards, which start outside the field
        // and would be cut off.
        const auto saved = canvas.scope();
        canvas.clip(field);
        drawLattice(canvas, area);
        // Three faint strokes overlap most near the edge, which gives a soft inner shadow in
        // steps.
        for (const double width : {8, 18, 30})
            canvas.stroke(field, kInk.alpha(0.13), width);
        canvas.stroke(Path::cutRect(area.inset(12.5), 14), rgb(face.light).lighter(0.4).alpha(0.3), 1);
    }
    inEachCorner(canvas, area, [&] {
        const Path guard = Path::parse("M2 20 L20 2 L46 2 L39 10 L25 10 L10 25 L10 39 L2 46 Z");
        canvas.outlined(guard, Paint::linear({6, 6}, {26, 26}, {{0, rgb(edge.light)}, {1, rgb(edge.base)}}), 1.8);
        drawJewel(canvas, {13, 13}, 7);
    });
    return field;
}

// Darker at the top and with a brighter line below, the area looks sunken. It is see-through, so
// whatever lies beneath tints it.
void drawWell(Canvas& canvas, Rect area, double cut) {
    const Path hollow = Path::cutRect(area.inset(1), cut);
    canvas.fill(hollow, Paint::vertical(area.y, area.bottom(), rgb(0x07051a, 0.7), rgb(0x07051a, 0.4)));
    canvas.stroke(hollow, Paint::vertical(area.y, area.bottom(), rgb(0x8f88f0, 0.2), rgb(0x8f88f0, 0.55)), 1.5);
}

void drawBrackets(Canvas& canvas, Rect area, double length, double width, Tone tone) {
    inEachCorner(canvas, area, [&] {
        // The factors keep the band as wide across the corner as along the arms: width 10 gives a
        // cut of 13 and an inside of 17.2. The length must exceed about 2.7 widths, or the inner
        // edge folds over itself.
        const double cut = width * 1.3, inside = cut + width * 0.42;
        canvas.outlined(Path::polygon({{0, cut},
                                       {cut, 0},
                                       {length, 0},
                                       {length - width, width},
                                       {inside, width},
                                       {width, inside},
                                       {width, length - width},
                                       {0, length}}),
                        Paint::linear({0, 0}, {length / 2, length / 2}, {{0.2, rgb(tone.light)}, {1, rgb(tone.base)}}),
                        2);
    });
}

}  // namespace qv::art::ui
