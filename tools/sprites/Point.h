#pragma once

#include <cmath>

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
};

}  // namespace tools
