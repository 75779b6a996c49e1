/*
 * Measures angles and makes moves in the object's own frame, so a result of AngleOf or
 * AngleOfPlayer can go straight into MoveAlong even when the object is rotated.
 */
#include "enemies/Heading.h"

#include <cmath>

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

namespace {

constexpr float RadiansToDegrees = 57.29578f;
constexpr float DegreesToRadians = 0.017453292f;

}  // namespace

float AngleOf(const rt::SceneObject& object, rt::Vec3 worldPoint) {
    const rt::Vec3 seen = object.InverseTransformPoint(worldPoint);
    // atan2 keeps the quadrant: a point seen at (0, -3) gives -90, one at (-3, 0) gives 180.
    return std::atan2(seen.y, seen.x) * RadiansToDegrees;
}

rt::Vec3 PlayerPosition(rt::Services& runtime) {
    return GameManager::Instance(runtime)->Player()->Position();
}

float AngleOfPlayer(const rt::SceneObject& object) {
    return AngleOf(object, PlayerPosition(object.OwnerScene().Runtime()));
}

void MoveAlong(rt::SceneObject& object, float degree, float speed, float deltaTime) {
    object.Translate(
        {CosDegrees(degree) * speed * deltaTime, SinDegrees(degree) * speed * deltaTime, 0.0f});
}

float CosDegrees(float degree) {
    return std::cos(degree * DegreesToRadians);
}

float SinDegrees(float degree) {
    return std::sin(degree * DegreesToRadians);
}

}  // namespace game
