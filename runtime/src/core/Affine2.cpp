/*
 * Inverts a 2D affine transform and reads its rotation.
 */
#include "runtime/core/Affine2.h"

#include <cmath>

namespace rt {

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
    // A zero determinant has no inverse; zero here makes the linear part all zeros instead of
    // dividing by zero.
    const float inv = det != 0.0f ? 1.0f / det : 0.0f;
    Affine2 m;
    m.a = d * inv;
    m.b = -b * inv;
    m.c = -c * inv;
    m.d = a * inv;
    m.zScale = zScale != 0.0f ? 1.0f / zScale : 0.0f;
    const Vec3 moved = m.ApplyVector(t);
    m.t = {-moved.x, -moved.y, -moved.z};
    return m;
}

float Affine2::RotationDegrees() const {
    return std::atan2(b, a) * kRadToDeg;
}

}  // namespace rt
