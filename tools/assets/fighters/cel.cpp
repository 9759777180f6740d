/*
 * Paints a stack of cut-outs as an inked, cel-shaded figure. paintCel strokes the inked
 * silhouettes first, then walks the stack again from back to front and paints each cut-out by its
 * finish, so later parts cover earlier ones. The helpers narrow the clip within a canvas scope, so
 * that one part's clip does not carry over to the next.
 */
#include "fighters/cel.h"

namespace qv::art::figure {
namespace {

constexpr Point kToLight{0.85, 0.6};
constexpr Point kRimWidth{1.3, -0.1};
constexpr Point kCastShadow{-1, -3};

// Shadows lean towards violet, which keeps them rich.
Color inShadow(Color color) {
    return {color.r * 0.7, color.g * 0.6, color.b * 0.72 + 0.04, color.a};
}

template <class Lighting>
void paintColors(Canvas& canvas, const Cutout& cutout, const Lighting& lit) {
    canvas.paint(lit(cutout.color));
    for (const Patch& patch : cutout.patches)
        canvas.fill(patch.shape, lit(patch.color));
}

// Nested clips make the shading: rim light fills the shape, shadow then covers all but a thin left
// edge, and the plain colours cover what remains towards the upper right. At depth 4 the lit area
// is the shape moved by 0.85 * 4 + 1.3 = 4.7 across and 0.6 * 4 - 0.1 = 2.3 up.
void paintShaded(Canvas& canvas, const Cutout& cutout, Color rimLight) {
    const auto scope = canvas.scope();
    canvas.clip(cutout.shape);
    paintColors(canvas, cutout, [&](Color color) { return mix(color, rimLight, 0.55); });
    canvas.clip(cutout.shape.moved(kRimWidth));
    paintColors(canvas, cutout, inShadow);
    canvas.clip(cutout.shape.moved(kToLight * cutout.depth + kRimWidth));
    paintColors(canvas, cutout, [](Color color) { return color; });
    if (cutout.finish == Finish::Gloss) {
        canvas.stroke(cutout.shape.moved({-2, -3.4}), cutout.color.lighter(0.6).alpha(0.7), 2);
    }
}

void paintGlow(Canvas& canvas, const Cutout& cutout, double ink) {
    canvas.stroke(cutout.shape, cutout.color.alpha(0.16), 9);
    canvas.stroke(cutout.shape, mix(cutout.color, kInk, 0.6), 2 * ink);
    const auto scope = canvas.scope();
    canvas.clip(cutout.shape);
    canvas.paint(cutout.color.lighter(0.7));
    canvas.fill(cutout.shape.moved({-3.5, -2.5}), cutout.color.lighter(0.1));
    // Under the clip only the inner half of this line shows, 0.8 wide.
    canvas.stroke(cutout.shape, cutout.color, 1.6);
}

void paintFlat(Canvas& canvas, const Cutout& cutout) {
    canvas.fill(cutout.shape, cutout.color);
    if (cutout.patches.empty()) return;
    const auto scope = canvas.scope();
    canvas.clip(cutout.shape);
    for (const Patch& patch : cutout.patches)
        canvas.fill(patch.shape, patch.color);
}

void castShadow(Canvas& canvas, const Cutout& cutout) {
    const auto scope = canvas.scope();
    // Atop colours only what is already painted, so the shadow falls on parts further back and not
    // on the empty canvas.
    canvas.blend(Blend::Atop);
    canvas.fill(cutout.shape.moved(kCastShadow), rgb(0x2a1048, 0.26));
}

}  // namespace

void paintCel(Canvas& canvas, const Cel& cel, Color rimLight, double ink) {
    const auto inked = [](const Cutout& cutout) {
        return cutout.finish == Finish::Matte || cutout.finish == Finish::Gloss;
    };
    // The silhouette gets a heavier line than the parts within it.
    for (const Cutout& cutout : cel) {
        // The whole stack is stroked before any part is filled; the fills then hide these lines
        // wherever parts overlap.
        if (inked(cutout)) canvas.stroke(cutout.shape, kInk, 4.2 * ink);
    }
    for (const Cutout& cutout : cel) {
        if (inked(cutout)) {
            castShadow(canvas, cutout);
            canvas.stroke(cutout.shape, kInk, 2.2 * ink);
            paintShaded(canvas, cutout, rimLight);
        } else if (cutout.finish == Finish::Glow) {
            paintGlow(canvas, cutout, ink);
        } else {
            paintFlat(canvas, cutout);
        }
        for (const Path& seam : cutout.seams)
            canvas.stroke(seam, mix(cutout.color, kInk, 0.72), 0.95 * ink);
    }
}

}  // namespace qv::art::figure
