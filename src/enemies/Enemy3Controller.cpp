/*
 * Flies a dive as a sine over time added to a fixed start position, while the sprite child turns
 * separately. Begin turns the starting quadrant into three signs, and Tick uses those signs alone;
 * the direction enums serve to derive the turn and are listed as state.
 */
#include "enemies/Enemy3Controller.h"

#include "enemies/FlightSteps.h"
#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// The sprite starts to turn 0.5 s into the dive and stops after half a turn.
constexpr float TurnFromDegree = 30.0f;
constexpr float TurnAngle = 180.0f;

}  // namespace

void Enemy3Controller::Begin() {
    EnemyController::Begin();
    _spriteChild = SpriteChild(Object());
    const rt::Vec3 local = Object().LocalPosition();
    if (local.x < 0.0f) {
        _moveDirectionX = MoveDirectionX::Right;
        _invertX = 1.0f;
    }
    if (local.y < 0.0f) {
        _moveDirectionY = MoveDirectionY::Up;
        _invertY = 1.0f;
        // The child is flipped, not the enemy, and a missing child costs only the drawing: the
        // flight goes on.
        if (_spriteChild) FlipSprite(*_spriteChild);
    }
    // Climbing, the sprite turns the way the enemy drifts; diving, the other way.
    const bool turnsWithDrift = _moveDirectionY == MoveDirectionY::Up;
    const bool driftsLeft = _moveDirectionX == MoveDirectionX::Left;
    // Equality covers all four quadrants. From the upper right it drifts left while diving, true
    // against false, so it turns Right; from the upper left, false equals false gives Left.
    _rotateDirection =
        driftsLeft == turnsWithDrift ? RotateDirection::Left : RotateDirection::Right;
    if (_rotateDirection == RotateDirection::Left) _invertRotate = 1.0f;
    _startPosition = local;
}

void Enemy3Controller::Tick() {
    EnemyController::Tick();
    const float deltaTime = Runtime().clock.DeltaTime();
    _degree += SpeedDegree * deltaTime;
    _x += SpeedX * _invertX * deltaTime;
    // At 1.5 s the angle is 90 and the offset a full 15 units; past 3 s the sine changes sign,
    // which carries the enemy out beyond its start height.
    Object().SetLocalPosition(_startPosition +
                              rt::Vec3{_x, SinDegrees(_degree) * RadiusY * _invertY, 0.0f});
    // The total is tested before the step is added, so the turn can overshoot by up to one frame:
    // steps of 27 degrees stop at 189, not 180.
    if (_degree >= TurnFromDegree && _rotate < TurnAngle) {
        _rotate += SpeedRotate * deltaTime;
        if (_spriteChild) _spriteChild->Rotate(SpeedRotate * _invertRotate * deltaTime);
    }
}

void Enemy3Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveDirectionX", _moveDirectionX);
    v.Field("_moveDirectionY", _moveDirectionY);
    v.Field("_rotateDirection", _rotateDirection);
    v.Field("_invertX", _invertX);
    v.Field("_invertY", _invertY);
    v.Field("_invertRotate", _invertRotate);
    v.Field("_startPosition", _startPosition);
    v.Field("_x", _x);
    v.Field("_degree", _degree);
    v.Field("_rotate", _rotate);
}

// Names stand in the order in which the enumerators are declared.
std::span<const char* const> EnumNames(Enemy3Controller::MoveDirectionX) {
    static constexpr const char* names[] = {"Left", "Right"};
    return names;
}

std::span<const char* const> EnumNames(Enemy3Controller::MoveDirectionY) {
    static constexpr const char* names[] = {"Up", "Down"};
    return names;
}

std::span<const char* const> EnumNames(Enemy3Controller::RotateDirection) {
    static constexpr const char* names[] = {"Left", "Right"};
    return names;
}

}  // namespace game
