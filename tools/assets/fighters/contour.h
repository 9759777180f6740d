// Closed or open curves through a few knots, and the coordinate frames that carry them. Y points up.
#pragma once

#include <cmath>
#include <vector>

#include "core/path.h"

namespace qv::art::figure {

inline double bearing(Point v) {
    return std::atan2(v.y, v.x) * 180 / kPi;
}

// A quarter turn anticlockwise.
constexpr Point leftOf(Point v) {
    return {-v.y, v.x};
}

inline Point heading(double degrees) {
    return polar(1, degrees);
}

inline Point turned(Point v, double degrees) {
    const Point axis = heading(degrees);
    return axis * v.x + leftOf(axis) * v.y;
}

struct Knot {
    Point at;
    bool corner = false;
};

// The curve passes smoothly through every knot that is not a corner.
struct Contour {
    std::vector<Knot> knots;

    Contour() = default;
    // Reads "x,y x,y! x,y"; an exclamation mark makes a corner.
    Contour(const char* text);

    static Contour oval(Point centre, double radiusX, double radiusY);

    Path path(bool closed = true) const;

    template <class Mapping>
    Contour mapped(const Mapping& mapping) const {
        Contour result = *this;
        for (Knot& knot : result.knots)
            knot.at = mapping(knot.at);
        return result;
    }
};

// Local coordinates of a body part.
struct Frame {
    Point origin;
    double degrees = 0;
    Point scale{1, 1};

    Point operator()(Point local) const { return origin + turned({local.x * scale.x, local.y * scale.y}, degrees); }
};

}  // namespace qv::art::figure
