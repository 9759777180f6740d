// Colours, and the flat or graded paints made of them.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry.h"

namespace qv::art {

// Channels run from 0 to 1; alpha is straight.
struct Color {
    double r = 0, g = 0, b = 0, a = 1;

    constexpr Color alpha(double value) const { return {r, g, b, value}; }
    // Moves each channel the share `by` of its way to 1: 0.2 lightened by 0.5 gives 0.6. Alpha is
    // kept.
    constexpr Color lighter(double by) const { return {r + (1 - r) * by, g + (1 - g) * by, b + (1 - b) * by, a}; }
    constexpr Color darker(double by) const { return {r * (1 - by), g * (1 - by), b * (1 - by), a}; }
};

// Reads 0xRRGGBB and ignores the bits above, so alpha comes separately. In 0xff8000, green is
// 0x80, or 128 / 255.
constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16 & 255) / 255.0, (hex >> 8 & 255) / 255.0, (hex & 255) / 255.0, alpha};
}

// Blends alpha as well. `share` is not clamped, so values outside 0 to 1 overshoot the two
// colours.
constexpr Color mix(Color from, Color to, double share) {
    return {from.r + (to.r - from.r) * share, from.g + (to.g - from.g) * share, from.b + (to.b - from.b) * share,
            from.a + (to.a - from.a) * share};
}

constexpr Color kWhite = rgb(0xffffff);
constexpr Color kBlack = rgb(0x000000);
constexpr Color kInk = rgb(0x171029);  // The outline of everything.

struct Stop {
    double at;
    Color color;
};

// A colour converts to a flat paint.
struct Paint {
    enum class Kind { Flat, Linear, Radial };

    // A flat paint keeps its colour in the single stop and leaves both points at the origin.
    Paint(Color color) : stops{{0, color}} {}

    static Paint linear(Point from, Point to, std::vector<Stop> stops) {
        return {Kind::Linear, from, to, std::move(stops)};
    }
    static Paint vertical(double top, double bottom, Color above, Color below) {
        return linear({0, top}, {0, bottom}, {{0, above}, {1, below}});
    }
    static Paint radial(Point middle, double radius, std::vector<Stop> stops) {
        // The radius is kept as the distance between the two points, so linear and radial paints
        // share the same fields.
        return {Kind::Radial, middle, middle + Point{radius, 0}, std::move(stops)};
    }

    Kind kind = Kind::Flat;
    Point from, to;
    std::vector<Stop> stops;

private:
    Paint(Kind shape, Point start, Point end, std::vector<Stop> colors)
        : kind(shape), from(start), to(end), stops(std::move(colors)) {}
};

}  // namespace qv::art
