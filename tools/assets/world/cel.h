// Cel shading for things and scenery. The light comes from the upper left.
#pragma once

#include <string_view>

#include "core/canvas.h"

namespace qv::art::world {

struct Tone {
    Color light, base, shade;
};

constexpr Tone tone(std::uint32_t light, std::uint32_t base, std::uint32_t shade) {
    return {rgb(light), rgb(base), rgb(shade)};
}

constexpr Tone kGoldTone = tone(0xfff6b8, 0xffc531, 0xd07a12);
constexpr Tone kSteelTone = tone(0xffffff, 0xc3cfe2, 0x7785a8);

// An outline, a shadow `depth` thick on the far side, and a rim of light on the near one.
void cel(Canvas& canvas, const Path& shape, const Tone& tone, double depth, double outline, Color ink = kInk);
// A prism with a pointed top, standing on the origin.
void crystal(Canvas& canvas, double width, double height, const Tone& tone, double outline, Color ink = kInk);
// A four-pointed glint with a little halo.
void sparkle(Canvas& canvas, Point middle, double radius, Color halo = kWhite);
// A word in the display face, graded from light to base, with an outline.
void caption(Canvas& canvas, std::string_view word, double size, Point middle, double maxWidth, const Tone& tone);

// Until the scope ends, the origin is at `place`, scaled and turned.
class [[nodiscard]] Placed {
public:
    Placed(Canvas& canvas, Point place, double factor = 1, double degrees = 0) : scope_(canvas) {
        canvas.translate(place);
        canvas.rotate(degrees);
        canvas.scale(factor);
    }

private:
    Canvas::Scope scope_;
};

}  // namespace qv::art::world
