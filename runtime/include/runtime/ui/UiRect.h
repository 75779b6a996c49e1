#pragma once

#include "runtime/core/Vec3.h"

namespace rt {

/// A rectangle of a canvas in reference units: its lower-left corner and its size, with y
/// pointing up as everywhere in the UI.
struct UiRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Vec2 Min() const { return {x, y}; }
    constexpr Vec2 Max() const { return {x + width, y + height}; }
    /// Edges count as inside, so a press on the border of two frames finds both.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr bool operator==(const UiRect&) const = default;
};

}  // namespace rt
