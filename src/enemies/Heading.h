#pragma once

// The two rules of aim and flight that guns, bullets and every heading-flying enemy share:
// the angle at which an object sees a point, worked out in the object's own frame, and a
// move along a heading in that same frame; and the sine and cosine of angles in degrees
// that every flight pattern takes.

#include "runtime/core/Vec3.h"

namespace rt {
struct Services;
class SceneObject;
}  // namespace rt

namespace game {

/// The angle in degrees, from -180 to 180 counter-clockwise from the object's own +x axis,
/// of a world point seen from `object`: the point is taken into the object's frame
/// (its position, rotation and scale undone) before the angle is measured.
float AngleOf(const rt::SceneObject& object, rt::Vec3 worldPoint);
/// The ship's world position in the world of `runtime`, against which the enemies aim and
/// compare themselves.
rt::Vec3 PlayerPosition(rt::Services& runtime);
/// The angle of the ship seen from `object`.
float AngleOfPlayer(const rt::SceneObject& object);
/// Moves `object` along its own axes by `speed` units a second along `degree`, for
/// `deltaTime` seconds.
void MoveAlong(rt::SceneObject& object, float degree, float speed, float deltaTime);
float CosDegrees(float degree);
float SinDegrees(float degree);

}  // namespace game
