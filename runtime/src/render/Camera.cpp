/*
 * Maps screen pixels, y down, to world units, y up, and back, around the screen's centre, with one
 * scale both ways.
 */
#include "runtime/render/Camera.h"

#include <algorithm>

namespace rt {

float Camera::PixelsPerUnit() const {
    const float playHeight = 2.0f * HalfHeight;
    const float playWidth = playHeight * PlayAreaAspect;
    // The smaller ratio wins, so the whole play area fits whichever side is short.
    return std::min(_screen.x / playWidth, _screen.y / playHeight);
}

Vec3 Camera::ScreenToWorld(Vec2 screen) const {
    const float scale = PixelsPerUnit();
    return {(screen.x - 0.5f * _screen.x) / scale, (0.5f * _screen.y - screen.y) / scale, Z};
}

Vec2 Camera::WorldToScreen(Vec3 world) const {
    const float scale = PixelsPerUnit();
    return {0.5f * _screen.x + world.x * scale, 0.5f * _screen.y - world.y * scale};
}

}  // namespace rt
