// Points, sizes, boxes and the affine transform. y is up throughout the engine.
#pragma once

#include <cmath>

namespace qv {

struct Vec2 {
    float x = 0;
    float y = 0;

    friend constexpr bool operator==(Vec2, Vec2) = default;
    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, float factor) { return {a.x * factor, a.y * factor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }

    float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Vec2 a, Vec2 b) {
    return (a - b).length();
}

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr bool operator==(Size, Size) = default;
};

struct Rect {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    constexpr float width() const { return right - left; }
    constexpr float height() const { return top - bottom; }
    constexpr Vec2 middle() const { return {(left + right) / 2, (bottom + top) / 2}; }
    constexpr bool isEmpty() const { return right <= left || top <= bottom; }
    // An empty box contains nothing; any other includes its edges.
    constexpr bool contains(Vec2 p) const {
        return !isEmpty() && p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    constexpr bool overlaps(const Rect& other) const {
        return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
    }
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty). In double, because battles take place near x = 2,500,000,
// where a float cannot tell a quarter of a pixel.
struct Transform {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Vec2 apply(Vec2 p) const {
        return {static_cast<float>(a * p.x + c * p.y + tx), static_cast<float>(b * p.x + d * p.y + ty)};
    }
    // The smallest upright box round the mapped one.
    Rect apply(const Rect& box) const;
    // `inner` first, then `outer`.
    friend Transform operator*(const Transform& outer, const Transform& inner);
};

}  // namespace qv
