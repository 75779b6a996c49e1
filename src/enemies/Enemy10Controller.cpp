/*
 * Drives a mine whose heading is taken once in Begin and not corrected afterwards, so it does not
 * follow a moving ship.
 */
#include "enemies/Enemy10Controller.h"

#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

constexpr int RingShots = 8;
constexpr float RingStepDegree = 360.0f / RingShots;

}  // namespace

void Enemy10Controller::Begin() {
    EnemyController::Begin();
    _degree = AngleOfPlayer(Object());
}

void Enemy10Controller::Tick() {
    EnemyController::Tick();
    MoveAlong(Object(), _degree, Speed, Runtime().clock.DeltaTime());
}

void Enemy10Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_degree", _degree);
}

// Fire bypasses the random error and the ammunition count, so shot 3 leaves at exactly 135
// degrees.
void Enemy10Controller::HitAfter() {
    for (int shot = 0; shot < RingShots; ++shot) {
        GetBulletCannonManager()->Fire(shot * RingStepDegree);
    }
}

}  // namespace game
