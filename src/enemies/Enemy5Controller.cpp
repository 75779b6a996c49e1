/*
 * Moves a gunship along one axis, with the direction chosen once in Begin and a speed that decays
 * to a floor. Speed is kept positive and the sign apart from it, so the slowing works alike for
 * all four directions.
 */
#include "enemies/Enemy5Controller.h"

#include "enemies/FlightSteps.h"
#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void Enemy5Controller::Begin() {
    EnemyController::Begin();
    const rt::Vec3 local = Object().LocalPosition();
    // The sides are tested before the half, so one placed at (7, -5) goes left, not up. When no
    // branch applies, the defaults send it down.
    if (local.x >= GameManager::BorderX) {
        _moveDirection = MoveDirection::Left;
    } else if (local.x <= -GameManager::BorderX) {
        _moveDirection = MoveDirection::Right;
        _invert = 1.0f;
    } else if (local.y < 0.0f) {
        _moveDirection = MoveDirection::Up;
        _invert = 1.0f;
    }
}

void Enemy5Controller::Tick() {
    EnemyController::Tick();
    const float deltaTime = Runtime().clock.DeltaTime();
    const float velocity = _speed * _invert;
    const bool vertical =
        _moveDirection == MoveDirection::Up || _moveDirection == MoveDirection::Down;
    if (vertical) {
        MoveBy(Object(), 0.0f, velocity, deltaTime);
    } else {
        MoveBy(Object(), velocity, 0.0f, deltaTime);
    }
    if (_speed > Speed) {
        _speed -= Speed * deltaTime;
        // Without the clamp the last step could leave the speed below the floor for good, since
        // the outer test would then no longer pass.
        if (_speed < Speed) _speed = Speed;
    }
}

void Enemy5Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveDirection", _moveDirection);
    v.Field("_invert", _invert);
    v.Field("_speed", _speed);
}

std::span<const char* const> EnumNames(Enemy5Controller::MoveDirection) {
    static constexpr const char* names[] = {"Up", "Down", "Left", "Right"};
    return names;
}

}  // namespace game
