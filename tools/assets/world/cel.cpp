/*
 * Draws shapes in a cartoon style, with flat tones, hard edges and dark outlines. The functions
 * paint from back to front straight onto the caller's canvas, so the order of their steps decides
 * what stays visible.
 */
#include "world/cel.h"

#include "core/font.h"

namespace qv::art::world {

void cel(Canvas& canvas, const Path& shape, const Tone& tone, double depth, double outline, Color ink) {
    // The stroke is centred on the edge and the fill then covers its inner half, hence twice the
    // width.
    if (outline > 0) canvas.stroke(shape, ink, 2 * outline);
    canvas.fill(shape, tone.shade);
    const auto scope = canvas.scope();
    const Rect box = shape.bounds();
    canvas.clip(shape);
    // Both clips together spare a strip at the lower right, where the shade stays visible. The
    // last fill, moved the other way, leaves a light rim at the upper left.
    canvas.clip(shape.moved({-depth, -0.8 * depth}));
    canvas.paint(tone.light);
    canvas.fill(
        shape.moved({0.35 * depth, 0.45 * depth}),
        Paint::vertical(box.y, box.bottom(), mix(tone.base, tone.light, 0.25), mix(tone.base, tone.shade, 0.2)));
}

void crystal(Canvas& canvas, double width, double height, const Tone& tone, double outline, Color ink) {
    // In units of the size, with the origin at the middle of the foot and the tip at -1.
    const Path body = Path::parse("M-.36 0 L-.5 -.74 L0 -1 L.5 -.72 L.36 0 Z").scaled(width, height);
    const auto facet = [&](std::string_view data, const Paint& paint) {
        canvas.fill(Path::parse(data).scaled(width, height), paint);
    };
    canvas.outlined(body, Paint::vertical(-height, 0, mix(tone.base, tone.light, 0.35), tone.base), outline, ink);
    facet("M.14 0 L.2 -.68 L0 -1 L.5 -.72 L.36 0 Z", tone.shade);
    facet("M-.36 0 L-.5 -.74 L0 -1 L-.2 -.69 L-.16 0 Z", Paint::vertical(-height, 0, tone.light, tone.base));
    facet("M-.2 -.69 L0 -1 L.2 -.68 Z", tone.light.lighter(0.5));
    facet("M-.19 -.44 L.19 -.58 L.18 -.5 L-.18 -.36 Z", tone.light.alpha(0.55));
}

void sparkle(Canvas& canvas, Point middle, double radius, Color halo) {
    canvas.light(middle, radius, halo.alpha(0.7));
    canvas.fill(Path::star(middle, 4, radius, 0.22 * radius), kWhite);
}

void caption(Canvas& canvas, std::string_view word, double size, Point middle, double maxWidth, const Tone& tone) {
    const Path letters = Font::display().centred(word, size, middle, maxWidth);
    // Drawn first and slightly lower, so it shows beneath the letters as a thick edge.
    canvas.stroke(letters.moved({0, size / 14}), kInk, size / 4.5);
    canvas.outlined(letters, Paint::vertical(middle.y - size / 4, middle.y + size / 4, tone.light, tone.base),
                    size / 9);
}

}  // namespace qv::art::world
