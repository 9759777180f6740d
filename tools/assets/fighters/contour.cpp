/*
 * Parses knots from text, builds ovals, and turns knots into cubic curves whose handles follow the
 * neighbouring knots.
 */
#include "fighters/contour.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qv::art::figure {

Contour::Contour(const char* text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // stod stops at the first character that is not part of the number, so the comma and the
        // exclamation mark need no stripping: "5,3!" gives 5, 3 and a corner.
        const size_t comma = word.find(',');
        if (comma == std::string::npos) throw std::invalid_argument("not a knot: " + word);
        knots.push_back({{std::stod(word), std::stod(word.substr(comma + 1))}, word.back() == '!'});
    }
}

Contour Contour::oval(Point centre, double radiusX, double radiusY) {
    Contour result;
    for (int degrees = 0; degrees < 360; degrees += 45) {
        const Point direction = heading(degrees);
        result.knots.push_back({centre + Point{direction.x * radiusX, direction.y * radiusY}});
    }
    return result;
}

// Needs at least one knot. An open path treats its two ends as corners, so two knots make a
// straight line.
Path Contour::path(bool closed) const {
    const size_t count = knots.size();
    // The control point that leaves knot `index` forwards (1) or backwards (-1), for a span of this length.
    const auto handle = [&](size_t index, double direction, double span) {
        const Knot& knot = knots[index];
        if (knot.corner || (!closed && (index == 0 || index == count - 1))) return knot.at;
        // The tangent runs from the previous knot to the next, and the handle is 0.35 of the span
        // long: 3.5 for a span of 10. The lower limit avoids a division by zero when both
        // neighbours coincide.
        const Point tangent = knots[(index + 1) % count].at - knots[(index + count - 1) % count].at;
        return knot.at + tangent * (direction * 0.35 * span / std::max(tangent.length(), 0.01));
    };
    Path result;
    result.moveTo(knots.front().at);
    for (size_t from = 0; from < (closed ? count : count - 1); ++from) {
        const size_t to = (from + 1) % count;
        const double span = (knots[to].at - knots[from].at).length();
        result.curveTo(handle(from, 1, span), handle(to, -1, span), knots[to].at);
    }
    return closed ? result.close() : result;
}

}  // namespace qv::art::figure
