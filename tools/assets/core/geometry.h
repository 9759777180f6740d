// Points and rectangles. Pictures are drawn in pixels from the top left, y down; angles are clockwise degrees.
#pragma once

#include <cmath>
#include <numbers>

namespace qv::art {

constexpr double kPi = std::numbers::pi;

constexpr double radians(double degrees) {
    return degrees * kPi / 180;
}

struct Point {
    double x = 0, y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    double length() const { return std::hypot(x, y); }
};

// `distance` from the origin; 0 degrees is right and 90 is down.
inline Point polar(double distance, double degrees) {
    return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

constexpr Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

struct Rect {
    double x = 0, y = 0, width = 0, height = 0;

    constexpr double right() const { return x + width; }
    constexpr double bottom() const { return y + height; }
    constexpr Point middle() const { return {x + width / 2, y + height / 2}; }
    constexpr Rect inset(double by) const { return {x + by, y + by, width - 2 * by, height - 2 * by}; }
};

}  // namespace qv::art
