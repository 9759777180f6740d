/*
 * Paints a framed plate from back to front: a lit field with rays, the subject, then the rim.
 * Field and subject are clipped to a rectangle with cut corners, whose edge the rim then covers.
 * The subject is first drawn on a separate layer, so that its parts cast one shadow together
 * instead of shading each other.
 */
#include "world/plate.h"

#include <algorithm>

namespace qv::art::world {

void plate(Canvas& canvas, const Tone& field, const Tone& rim, int rays, const std::function<void(Canvas&)>& subject) {
    // A wide plate keeps the rim and the subject of a square one of its height.
    const double size = std::max(canvas.width(), canvas.height()), unit = canvas.height() / 100.0;
    const Point middle = canvas.middle();
    const Path edge = Path::cutRect(canvas.area().inset(3.6 * unit), 8 * unit);
    {
        const auto scope = canvas.scope();
        canvas.clip(edge);
        canvas.paint(Paint::radial(middle, 0.68 * size, {{0, field.light}, {0.5, field.base}, {1, field.shade}}));
        for (int i = 0; i < rays; ++i) {
            const double angle = 360.0 * i / rays;
            // A ray fills 160 of every 360 parts: six rays start 60 degrees apart and are about 27
            // wide.
            canvas.fill(Path::polygon({{}, polar(size, angle), polar(size, angle + 160.0 / rays)}).moved(middle),
                        field.light.alpha(0.2));
        }
        Canvas layer(canvas.width(), canvas.height());
        layer.translate(middle);
        layer.scale(unit);
        subject(layer);
        layer.glow(kInk.alpha(0.45), 2 * unit, 1, Point{1.5, 2.5} * unit);
        canvas.draw(layer);
    }
    // The ink is wider than the coloured stroke that follows, so 1.6 units of it stay visible on
    // both sides.
    canvas.stroke(edge, kInk, 6.6 * unit);
    canvas.stroke(edge, Paint::linear({0, 0}, {0.4 * size, size}, {{0, rim.light}, {0.45, rim.base}, {1, rim.shade}}),
                  3.4 * unit);
}

}  // namespace qv::art::world
