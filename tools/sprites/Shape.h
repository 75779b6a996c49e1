#pragma once

#include <utility>
#include <vector>

#include "Point.h"

namespace tools {

/// An area of a sprite canvas that a layer fills: an ellipse (a disc, or a ring when it
/// has a hole), a polygon, a thick line or a box with rounded corners. A pixel belongs to
/// the shape when its centre does, which keeps every edge a crisp pixel edge.
struct Shape {
    enum class Kind { Ellipse, Polygon, Line, Box };

    Kind kind = Kind::Ellipse;
    /// Ellipse: the centre. Line: the two ends. Box: the top-left and bottom-right corners.
    /// Polygon: the corners in order, either way round.
    std::vector<Point> points;
    /// Ellipse: the radii across and down. Line: x is the width. Box: x is the corner radius.
    Point size;
    /// Ellipse: the radius of the hole as a fraction of the ellipse's radii.
    float hole = 0;

    static Shape Ellipse(Point centre, Point radii, float hole = 0);
    static Shape Disc(Point centre, float radius) { return Ellipse(centre, {radius, radius}); }
    static Shape Polygon(std::vector<Point> corners);
    static Shape Line(Point from, Point to, float width);
    static Shape Box(Point topLeft, Point bottomRight, float cornerRadius = 0);
    /// A polygon of `sides` equal sides with its corners `radius` from `centre`, the first
    /// at `degrees` clockwise from straight up.
    static Shape Regular(Point centre, float radius, int sides, float degrees = 0);

    /// The same shape turned `degrees` clockwise about `centre`. An ellipse moves but keeps
    /// its axes upright; a box becomes the polygon of its corners, losing their rounding.
    Shape Turned(Point centre, float degrees) const;

    /// Whether `p` lies inside.
    bool Covers(Point p) const;
    /// A box that holds every point the shape covers: its smallest and largest corner.
    std::pair<Point, Point> Bounds() const;
};

}  // namespace tools
