/*
 * Weaves an enemy by recomputing its local position from an accumulated angle and travel, so
 * whatever moved it in between is overwritten.
 */
#include "enemies/Enemy2Controller.h"

#include "enemies/FlightSteps.h"
#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void Enemy2Controller::Begin() {
    EnemyController::Begin();
    const rt::Vec3 local = Object().LocalPosition();
    if (local.x < 0.0f) _invertX = -1.0f;
    if (local.y < 0.0f) {
        _invertY = 1.0f;
        FlipSprite(Object());
    }
    // The x is dropped so that the swing centres on the layer's x = 0.
    _startPosition = {0.0f, local.y, 0.0f};
}

void Enemy2Controller::Tick() {
    EnemyController::Tick();
    const float deltaTime = Runtime().clock.DeltaTime();
    // After 0.5 s the angle is 90 and the cosine 0: the enemy crosses the centre, 2 units along
    // its way.
    _degree += SpeedDegree * deltaTime;
    _y += SpeedY * _invertY * deltaTime;
    Object().SetLocalPosition(_startPosition +
                              rt::Vec3{CosDegrees(_degree) * RadiusX * _invertX, _y, 0.0f});
}

void Enemy2Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_invertX", _invertX);
    v.Field("_invertY", _invertY);
    v.Field("_startPosition", _startPosition);
    v.Field("_degree", _degree);
    v.Field("_y", _y);
}

}  // namespace game
