#include "fighters/backdrop.h"

#include "core/noise.h"

namespace qv::art::figure {

void drawBurst(Canvas& canvas, Point middle, Color energy) {
    constexpr Color kNight = rgb(0x1a1448);
    const double reach = std::max(canvas.width(), canvas.height());
    canvas.paint(Paint::radial(middle, reach * 0.75,
                               {{0, energy.lighter(0.2)}, {0.45, mix(energy, rgb(0x3a2c9c), 0.55)}, {1, kNight}}));
    Random random("burst");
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
    const Path window = Path::cutRect(area.inset(edge), cut - edge * 0.6);
    {
        const auto scope = canvas.scope();
        canvas.clip(window);
        content();
    }
    canvas.stroke(window, kInk, 2);
}

void drawHaloed(Canvas& canvas, Color halo, const std::function<void(Canvas&)>& content) {
    Canvas layer(canvas.width(), canvas.height());
    content(layer);
    layer.glow(halo, 5, 2);
    canvas.draw(layer);
}

}  // namespace qv::art::figure
