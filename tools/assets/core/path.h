// A shape as a value: built once, then filled, outlined or used as a clip any number of times.
#pragma once

#include <string_view>
#include <vector>

#include "core/geometry.h"

namespace qv::art {

class Path {
public:
    enum class Verb { Move, Line, Curve, Close };
    struct Segment {
        Verb verb;
        Point control1, control2, end;
    };

    static Path rect(Rect area);
    static Path roundRect(Rect area, double radius);
    static Path cutRect(Rect area, double cut);
    static Path ellipse(Point middle, double radiusX, double radiusY);
    static Path circle(Point middle, double radius) { return ellipse(middle, radius, radius); }
    static Path arc(Point middle, double radius, double fromDegrees, double toDegrees);
    // Its first point is at the top.
    static Path star(Point middle, int points, double outer, double inner);
    static Path line(const std::vector<Point>& points);
    static Path polygon(const std::vector<Point>& points) { return line(points).close(); }
    // A rounded curve through the points.
    static Path smooth(const std::vector<Point>& points, bool closed = true);
    // From SVG path data with the absolute commands M, L, Q, C and Z: "M0 0 L10 0 Q10 10 0 10 Z".
    static Path parse(std::string_view data);

    Path& moveTo(Point end);
    // Starts the path if it is empty.
    Path& lineTo(Point end);
    Path& quadTo(Point control, Point end);
    Path& curveTo(Point control1, Point control2, Point end);
    Path& close();
    Path& add(const Path& other);

    // Scaling and turning are about the origin.
    Path moved(Point by) const;
    Path scaled(double x, double y) const;
    Path scaled(double factor) const { return scaled(factor, factor); }
    Path rotated(double degrees) const;

    // Includes the control points.
    Rect bounds() const;
    const std::vector<Segment>& segments() const { return segments_; }

private:
    Path transformed(Point xAxis, Point yAxis, Point origin) const;

    std::vector<Segment> segments_;
};

}  // namespace qv::art
