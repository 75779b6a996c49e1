#pragma once

#include "runtime/core/Vec3.h"

namespace rt {

/// A 2D affine map (a 2x2 linear part and a translation) with z carried along as an offset
/// and a factor. World transforms are products of these, so a rotated parent with a
/// non-uniform scale maps its children exactly, shear included.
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

}  // namespace rt
