/*
 * Paints the backgrounds, frames and halos around a figure. drawFramed and drawHaloed take the
 * picture inside as a callback, so that they can set up a clip or a layer before it runs and
 * finish the edge after it.
 */
#include "fighters/backdrop.h"

#include <cmath>

#include "core/noise.h"

namespace qv::art::figure {

void drawBurst(Canvas& canvas, Point middle, Color energy) {
    constexpr Color kNight = rgb(0x1a1448);
    const double reach = std::max(canvas.width(), canvas.height());
    // Deepening the colour keeps it pure, where mixing it with the night would turn it grey.
    const Color deep{std::pow(energy.r, 3), std::pow(energy.g, 3), std::pow(energy.b, 2)};
    canvas.paint(Paint::radial(
        middle, reach * 0.8,
        {{0, energy.lighter(0.3)}, {0.45, deep.darker(0.22)}, {1, mix(deep.darker(0.45), kNight, 0.55)}}));
    Random random("burst");
    // Fifteen rays, at most 13 degrees wide in steps of 24, never overlap. At 1.5 times the longer
    // side, their far ends lie beyond the corners for any middle on the canvas.
    for (int angle = 0; angle < 360; angle += 24) {
        const double width = random.between(5, 13);
        canvas.fill(
            Path::polygon({middle, middle + polar(reach * 1.5, angle), middle + polar(reach * 1.5, angle + width)}),
            kWhite.alpha(0.09));
    }
    for (int spark = 0; spark < 16; ++spark) {
        const Point at{random.between(0, canvas.width()), random.between(0, canvas.height())};
        const double size = random.between(0.008, 0.022) * reach;
        canvas.fill(Path::star(at, 4, size, size * 0.3), energy.lighter(0.6).alpha(0.6));
    }
}

void drawFramed(Canvas& canvas, double cut, double edge, const std::function<void()>& content) {
    const Rect area = canvas.area().inset(2);
    const Paint gold =
        Paint::linear({0, 0}, {area.width * 0.3, area.height},
                      {{0, rgb(0xfff6b8)}, {0.35, rgb(0xffc933)}, {0.7, rgb(0xc9700f)}, {1, rgb(0xffc933)}});
    canvas.outlined(Path::cutRect(area, cut), gold, 2);
    // Taking 0.6 of the edge off a 45 degree cut keeps the gold about as wide at the corners as
    // along the sides: a cut of 20 with an edge of 10 leaves 14.
    const Path window = Path::cutRect(area.inset(edge), cut - edge * 0.6);
    {
        const auto scope = canvas.scope();
        canvas.clip(window);
        content();
    }
    canvas.stroke(window, kInk, 2);
}

void drawHaloed(Canvas& canvas, Color halo, const std::function<void(Canvas&)>& content) {
    // The layer keeps the halo to what `content` draws, so `content` has to use the canvas it is
    // given.
    Canvas layer(canvas.width(), canvas.height());
    content(layer);
    layer.glow(halo, 5, 2);
    canvas.draw(layer);
}

}  // namespace qv::art::figure
