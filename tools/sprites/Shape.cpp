/*
 * Builds each kind of shape and tests which points it covers. The factories pack different numbers
 * into the same points and size fields, so Turned, Covers and Bounds have to read them by kind.
 * Covers decides the exact area, while Bounds gives a box around it that lets a caller skip
 * distant points.
 */
#include "Shape.h"

#include <algorithm>

namespace tools {

Shape Shape::Ellipse(Point centre, Point radii, float hole) {
    return {Kind::Ellipse, {centre}, radii, hole};
}

Shape Shape::Polygon(std::vector<Point> corners) {
    return {Kind::Polygon, std::move(corners), {}, 0};
}

Shape Shape::Line(Point from, Point to, float width) {
    return {Kind::Line, {from, to}, {width, 0}, 0};
}

Shape Shape::Box(Point topLeft, Point bottomRight, float cornerRadius) {
    return {Kind::Box, {topLeft, bottomRight}, {cornerRadius, 0}, 0};
}

Shape Shape::Regular(Point centre, float radius, int sides, float degrees) {
    std::vector<Point> corners;
    for (int i = 0; i < sides; ++i) {
        // Steps clockwise by 360 / sides: 4 sides from 0 degrees put corners at 0, 90, 180 and
        // 270.
        corners.push_back(Point::Polar(
            centre, radius, degrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)));
    }
    return Polygon(std::move(corners));
}

Shape Shape::Turned(Point centre, float degrees) const {
    Shape turned = *this;
    if (kind == Kind::Box) {
        // Two opposite corners can only describe an upright box, so all four are spelled out
        // before turning.
        turned =
            Polygon({points[0], {points[1].x, points[0].y}, points[1], {points[0].x, points[1].y}});
    }
    for (Point& p : turned.points) p = p.Turned(centre, degrees);
    return turned;
}

bool Shape::Covers(Point p) const {
    switch (kind) {
        case Kind::Ellipse: {
            const Point d = p - points[0];
            // This is a squared distance, 1 on the rim, so the hole is squared too: 0.5 leaves out
            // everything below 0.25.
            const float r = (d.x * d.x) / (size.x * size.x) + (d.y * d.y) / (size.y * size.y);
            return r <= 1 && r >= hole * hole;
        }
        case Kind::Polygon: {
            // Even-odd rule: count the edges a ray to the right crosses.
            bool inside = false;
            for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
                const Point a = points[i];
                const Point b = points[j];
                // The first test skips level edges, so the division below it never meets a zero
                // height.
                if ((a.y > p.y) != (b.y > p.y) &&
                    p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
                    inside = !inside;
                }
            }
            return inside;
        }
        case Kind::Line: {
            const Point along = points[1] - points[0];
            const float length2 = along.Dot(along);
            // Clamping to the ends makes them round; a line of no length becomes a disc instead of
            // dividing by zero.
            const float t =
                length2 > 0 ? std::clamp((p - points[0]).Dot(along) / length2, 0.0f, 1.0f) : 0;
            return (p - (points[0] + along * t)).Length() <= size.x / 2;
        }
        case Kind::Box: {
            // Distance from the box shrunk by the corner radius, as for a rounded rectangle.
            const float r = size.x;
            // Both distances are 0 inside the shrunk box, so only corners are cut. For a box from
            // (1, 1) with radius 4, (1.5, 1.5) gives 3.5 and 3.5, and 24.5 > 16 leaves it out.
            const float dx = std::max({points[0].x + r - p.x, 0.0f, p.x - (points[1].x - r)});
            const float dy = std::max({points[0].y + r - p.y, 0.0f, p.y - (points[1].y - r)});
            return p.x >= points[0].x && p.x <= points[1].x && p.y >= points[0].y &&
                   p.y <= points[1].y && dx * dx + dy * dy <= r * r;
        }
    }
    return false;
}

std::pair<Point, Point> Shape::Bounds() const {
    if (kind == Kind::Ellipse) return {points[0] - size, points[0] + size};
    Point low = points[0];
    Point high = points[0];
    for (const Point& p : points) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    if (kind == Kind::Line) {
        // Half the width on each side suffices at any slant because the ends are round.
        const Point half{size.x / 2, size.x / 2};
        return {low - half, high + half};
    }
    return {low, high};
}

}  // namespace tools
