#pragma once

#include "runtime/core/Vec3.h"

namespace rt {

/// The game's orthographic camera: centred on the origin, 16 world units high, looking at a
/// 9:16 play area that is letterboxed into the screen. It sits at z = -10 and screen points
/// convert to world points at its z, so no real pointer position is the zero vector.
class Camera {
public:
    static constexpr float HalfHeight = 8.0f;
    static constexpr float PlayAreaAspect = 9.0f / 16.0f;
    static constexpr float Z = -10.0f;

    /// The screen (window or render target) in pixels.
    void SetScreenSize(Vec2 pixels) { _screen = pixels; }
    Vec2 ScreenSize() const { return _screen; }

    /// Pixels per world unit of the letterboxed play area.
    float PixelsPerUnit() const;
    /// A screen point (pixels, origin top-left) as a world point at the camera's z.
    Vec3 ScreenToWorld(Vec2 screen) const;
    /// A world point in screen pixels.
    Vec2 WorldToScreen(Vec3 world) const;

private:
    Vec2 _screen{540.0f, 960.0f};
};

}  // namespace rt
