#pragma once

#include <cmath>
#include <numbers>

namespace tools {

/// A point on a sprite canvas in pixels: x to the right, y downward, (0, 0) the top-left
/// corner of the top-left pixel, so that pixel's centre is (0.5, 0.5).
struct Point {
    float x = 0;
    float y = 0;

    Point operator+(Point o) const { return {x + o.x, y + o.y}; }
    Point operator-(Point o) const { return {x - o.x, y - o.y}; }
    Point operator*(float s) const { return {x * s, y * s}; }
    float Dot(Point o) const { return x * o.x + y * o.y; }
    float Length() const { return std::sqrt(Dot(*this)); }

    /// The point `radius` from `centre` at `degrees` clockwise from straight up.
    static Point Polar(Point centre, float radius, float degrees) {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        return {centre.x + radius * std::sin(a), centre.y - radius * std::cos(a)};
    }

    /// This point turned `degrees` clockwise about `centre`.
    Point Turned(Point centre, float degrees) const {
        const float a = degrees * std::numbers::pi_v<float> / 180.0f;
        const Point d = *this - centre;
        return {centre.x + d.x * std::cos(a) - d.y * std::sin(a),
                centre.y + d.x * std::sin(a) + d.y * std::cos(a)};
    }
};

}  // namespace tools
