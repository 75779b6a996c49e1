/*
 * Flies a bullet along its heading with a speed that grows each frame.
 */
#include "bosses/RingLaserController.h"

#include <algorithm>

#include "enemies/Heading.h"
#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void RingLaserController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
    const float deltaTime = Runtime().clock.DeltaTime();
    MoveAlong(Object(), degree, _speed, deltaTime);
    // The cap is applied after the gain, so `_speed` never passes MaxSpeed; from 0.5 it gets there
    // in 1.9 seconds.
    _speed = std::min(_speed + AddSpeed * deltaTime, MaxSpeed);
}

void RingLaserController::VisitFields(rt::FieldVisitor& v) {
    BulletController::VisitFields(v);
    v.Field("_speed", _speed);
}

}  // namespace game
