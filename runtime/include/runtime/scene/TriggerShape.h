#pragma once

#include "runtime/core/Vec3.h"

namespace rt {

/// A 2D trigger shape: a circle or a box (which turns with its object), both offset from
/// the object's origin and scaled by the object's world scale (a circle by the larger of
/// its two axes, so it stays round). Shapes only report the start of an overlap; they never
/// push anything. Shapes that merely touch do not overlap, and one with no area (a zero
/// radius or side) meets nothing.
struct TriggerShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    float radius = 0.5f;    // circle
    Vec2 size{1.0f, 1.0f};  // box
    Vec2 offset;
    bool enabled = true;

    static TriggerShape Circle(float radius, Vec2 offset = {}) {
        TriggerShape shape;
        shape.radius = radius;
        shape.offset = offset;
        return shape;
    }
    static TriggerShape Box(Vec2 size, Vec2 offset = {}) {
        TriggerShape shape;
        shape.kind = Kind::Box;
        shape.size = size;
        shape.offset = offset;
        return shape;
    }
};

}  // namespace rt
