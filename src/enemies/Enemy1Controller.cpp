/*
 * Flies a fighter vertically at constant speed, in a direction settled once in Begin; the default
 * sign of -1 already serves the upper half, so just the lower half needs a change.
 */
#include "enemies/Enemy1Controller.h"

#include "enemies/FlightSteps.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void Enemy1Controller::Begin() {
    EnemyController::Begin();
    if (Object().Position().y < 0.0f) {
        _invert = 1.0f;
        FlipSprite(Object());
    }
}

void Enemy1Controller::Tick() {
    EnemyController::Tick();
    MoveBy(Object(), 0.0f, SpeedY * _invert, Runtime().clock.DeltaTime());
}

void Enemy1Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_invert", _invert);
}

}  // namespace game
