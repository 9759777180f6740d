/*
 * Builds and transforms outlines held as a flat list of segments. Quadratic curves and arcs are
 * turned into cubic ones as they are added, so later steps meet one kind of curve. Each segment
 * stores three points, repeating the end where it has no controls, which lets transforms and
 * bounds treat all segments alike. Appending changes the path and returns it for chaining, while a
 * transform returns a changed copy.
 */
#include "core/path.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>
#include <string>

namespace qv::art {

Path Path::rect(Rect area) {
    return polygon({{area.x, area.y}, {area.right(), area.y}, {area.right(), area.bottom()}, {area.x, area.bottom()}});
}

Path Path::roundRect(Rect area, double radius) {
    // Capped so that corners cannot overlap: a radius of 15 on a 100 by 20 area becomes 10, and
    // the short sides turn into half circles.
    radius = std::min({radius, area.width / 2, area.height / 2});
    const Rect inner = area.inset(radius);
    // In the order of the arcs: 0 to 90 degrees is the bottom right corner, as y points down.
    const Point corners[] = {
        {inner.right(), inner.bottom()}, {inner.x, inner.bottom()}, {inner.x, inner.y}, {inner.right(), inner.y}};
    Path path;
    for (int i = 0; i < 4; ++i) {
        Path corner = arc(corners[i], radius, 90 * i, 90 * i + 90);
        // An arc begins with a move, which would start a new outline; as a line it draws the
        // straight side from the previous corner.
        if (i > 0) corner.segments_.front().verb = Verb::Line;
        path.add(corner);
    }
    return path.close();
}

Path Path::cutRect(Rect area, double cut) {
    const double left = area.x, top = area.y, right = area.right(), bottom = area.bottom();
    return polygon({{left + cut, top},
                    {right - cut, top},
                    {right, top + cut},
                    {right, bottom - cut},
                    {right - cut, bottom},
                    {left + cut, bottom},
                    {left, bottom - cut},
                    {left, top + cut}});
}

Path Path::ellipse(Point middle, double radiusX, double radiusY) {
    return arc({}, 1, 0, 360).close().scaled(radiusX, radiusY).moved(middle);
}

Path Path::arc(Point middle, double radius, double fromDegrees, double toDegrees) {
    // No piece spans more than 90 degrees, which keeps the curve close to a circle: 100 degrees
    // make two pieces of 50.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double step = (toDegrees - fromDegrees) / pieces;
    // About 0.552 of the radius for a quarter circle. It turns negative with the step, so arcs
    // that run backwards work too.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    Path path;
    path.moveTo(middle + polar(radius, fromDegrees));
    for (int i = 0; i < pieces; ++i) {
        const double start = fromDegrees + i * step, end = start + step;
        const Point to = middle + polar(radius, end);
        path.curveTo(middle + polar(radius, start) + polar(handle, start + 90), to - polar(handle, end + 90), to);
    }
    return path;
}

Path Path::star(Point middle, int points, double outer, double inner) {
    Path path;
    // Outer and inner corners alternate, beginning at the top: 5 points make 10 corners, 36
    // degrees apart.
    for (int i = 0; i < 2 * points; ++i)
        path.lineTo(middle + polar(i % 2 ? inner : outer, i * 180.0 / points - 90));
    return path.close();
}

Path Path::line(const std::vector<Point>& points) {
    Path path;
    for (Point point : points)
        path.lineTo(point);
    return path;
}

Path Path::smooth(const std::vector<Point>& points, bool closed) {
    const int count = static_cast<int>(points.size());
    if (count == 0) return {};
    // Closed paths wrap around; open ones repeat their end points as the missing neighbours.
    const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Path path;
    path.moveTo(at(0));
    // The tangent at a point follows the line between its neighbours. Through (0, 0), (6, 0) and
    // (12, 6), left open, the first curve has the controls (1, 0) and (4, -1).
    for (int i = 0; i < (closed ? count : count - 1); ++i)
        path.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1 / 6.0), at(i + 1) - (at(i + 2) - at(i)) * (1 / 6.0),
                     at(i + 1));
    return closed ? path.close() : path;
}

Path Path::parse(std::string_view data) {
    std::string text(data);
    std::ranges::replace(text, ',', ' ');
    std::istringstream in(text);
    Path path;
    char command = 0;
    while (!in.eof() && !(in >> std::ws).eof()) {
        // Numbers without a letter repeat the last command, except that after M they draw lines:
        // "M0 0 10 0" is a move and a line.
        const bool named = std::isalpha(in.peek());
        if (named) in >> command;
        Point a, b, c;
        if (command == 'M' && in >> a.x >> a.y) {
            named ? path.moveTo(a) : path.lineTo(a);
        } else if (command == 'L' && in >> a.x >> a.y) {
            path.lineTo(a);
        } else if (command == 'Q' && in >> a.x >> a.y >> b.x >> b.y) {
            path.quadTo(a, b);
        } else if (command == 'C' && in >> a.x >> a.y >> b.x >> b.y >> c.x >> c.y) {
            // Z reads no numbers, so a number after it must be refused; accepting it would loop
            // forever without moving on.
            path.curveTo(a, b, c);
        } else if (command == 'Z' && named) {
            path.close();
        } else {
            throw std::runtime_error("bad path data: " + text);
        }
    }
    return path;
}

Path& Path::moveTo(Point end) {
    segments_.push_back({Verb::Move, end, end, end});
    return *this;
}

// The first point of an empty path becomes a move, which `line` and `star` rely on.
Path& Path::lineTo(Point end) {
    segments_.push_back({segments_.empty() ? Verb::Move : Verb::Line, end, end, end});
    return *this;
}

Path& Path::quadTo(Point control, Point end) {
    const Point start = segments_.empty() ? control : segments_.back().end;
    // The equal cubic has its controls two thirds of the way to the quadratic one: (0, 0), (3, 3),
    // (6, 0) gives (2, 2) and (4, 2).
    return curveTo(mix(start, control, 2 / 3.0), mix(end, control, 2 / 3.0), end);
}

// Adds no move of its own, so the start must be set first, as `arc` and `smooth` do.
Path& Path::curveTo(Point control1, Point control2, Point end) {
    segments_.push_back({Verb::Curve, control1, control2, end});
    return *this;
}

Path& Path::close() {
    if (segments_.empty()) return *this;
    const Point last = segments_.back().end;
    // Repeats the last end, so that closing does not stretch the bounds.
    segments_.push_back({Verb::Close, last, last, last});
    return *this;
}

Path& Path::add(const Path& other) {
    segments_.insert(segments_.end(), other.segments_.begin(), other.segments_.end());
    return *this;
}

Path Path::moved(Point by) const {
    return transformed({1, 0}, {0, 1}, by);
}

Path Path::scaled(double x, double y) const {
    return transformed({x, 0}, {0, y}, {});
}

Path Path::rotated(double degrees) const {
    // The turned axes: at 90 degrees, (1, 0) becomes (0, 1), from right to down.
    return transformed(polar(1, degrees), polar(1, degrees + 90), {});
}

Path Path::transformed(Point xAxis, Point yAxis, Point origin) const {
    Path path = *this;
    for (Segment& segment : path.segments_)
        for (Point* point : {&segment.control1, &segment.control2, &segment.end})
            *point = origin + xAxis * point->x + yAxis * point->y;
    return path;
}

// Takes in the control points, so it holds the whole curve but may be larger than it.
Rect Path::bounds() const {
    if (segments_.empty()) return {};
    Point low = segments_.front().end, high = low;
    for (const Segment& segment : segments_) {
        for (Point point : {segment.control1, segment.control2, segment.end}) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace qv::art
