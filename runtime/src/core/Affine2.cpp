#include "runtime/core/Affine2.h"

#include <cmath>

namespace rt {

Affine2 Affine2::FromTRS(Vec3 position, float degrees, Vec3 scale) {
    const float radians = degrees * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    Affine2 m;
    m.a = cs * scale.x;
    m.b = sn * scale.x;
    m.c = -sn * scale.y;
    m.d = cs * scale.y;
    m.t = position;
    m.zScale = scale.z;
    return m;
}

Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.t = Apply(o.t);
    m.zScale = zScale * o.zScale;
    return m;
}

Vec3 Affine2::Apply(Vec3 p) const {
    return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y, zScale * p.z + t.z};
}

Vec3 Affine2::ApplyVector(Vec3 v) const {
    return {a * v.x + c * v.y, b * v.x + d * v.y, zScale * v.z};
}

Affine2 Affine2::Inverse() const {
    const float det = a * d - b * c;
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

Vec3 Affine2::AxisScale() const {
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d), zScale};
}

}  // namespace rt
