#include "enemies/Enemy7Controller.h"

#include "enemies/FlightSteps.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// The angle between the middle shot of the fan and each outer one.
constexpr float FanDegree = 35.0f;

}  // namespace

void Enemy7Controller::Begin() {
    EnemyController::Begin();
    if (Object().LocalPosition().y < 0.0f) {
        _invert = 1.0f;
        FlipSprite(Object());
    }
    // The gun is a child of this enemy and goes with it, so `this` outlives the callback.
    GetBulletCannonManager()->afterFire = [this](float degree) { AfterFire(degree); };
}

void Enemy7Controller::Tick() {
    EnemyController::Tick();
    MoveBy(Object(), 0.0f, SpeedY * _invert, Runtime().clock.DeltaTime());
}

void Enemy7Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_invert", _invert);
}

void Enemy7Controller::AfterFire(float degree) {
    GetBulletCannonManager()->Fire(degree + FanDegree);
    GetBulletCannonManager()->Fire(degree - FanDegree);
}

}  // namespace game
