#pragma once

#include <cmath>

#include "runtime/core/Vec3.h"

namespace rt {

/// A 2D affine map (a 2x2 linear part and a translation) with z carried along as an offset
/// and a factor. World transforms are products of these, so a rotated parent with a
/// non-uniform scale maps its children exactly, shear included. The maps every frame makes
/// for every object are defined here, where the frame's walks can inline them.
struct Affine2 {
    // Columns of the linear part: where the local x and y axes land.
    float a = 1.0f, b = 0.0f;  // x axis
    float c = 0.0f, d = 1.0f;  // y axis
    Vec3 t;                    // translation, z included
    float zScale = 1.0f;

    /// Translate · Rotate(degrees about z) · Scale.
    static Affine2 FromTRS(Vec3 position, float degrees, Vec3 scale);

    Affine2 operator*(const Affine2& o) const;
    Vec3 Apply(Vec3 p) const;
    /// The linear part only: for directions.
    Vec3 ApplyVector(Vec3 v) const;
    Affine2 Inverse() const;

    /// Rotation of the mapped x axis, in degrees.
    float RotationDegrees() const;
    /// Lengths of the mapped axes (the lossy scale).
    Vec3 AxisScale() const;
};

constexpr float kDegToRad = 3.14159265358979323846f / 180.0f;
constexpr float kRadToDeg = 180.0f / 3.14159265358979323846f;

inline Affine2 Affine2::FromTRS(Vec3 position, float degrees, Vec3 scale) {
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

inline Affine2 Affine2::operator*(const Affine2& o) const {
    Affine2 m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.t = Apply(o.t);
    m.zScale = zScale * o.zScale;
    return m;
}

inline Vec3 Affine2::Apply(Vec3 p) const {
    return {a * p.x + c * p.y + t.x, b * p.x + d * p.y + t.y, zScale * p.z + t.z};
}

inline Vec3 Affine2::ApplyVector(Vec3 v) const {
    return {a * v.x + c * v.y, b * v.x + d * v.y, zScale * v.z};
}

inline Vec3 Affine2::AxisScale() const {
    return {std::sqrt(a * a + b * b), std::sqrt(c * c + d * d), zScale};
}

}  // namespace rt
