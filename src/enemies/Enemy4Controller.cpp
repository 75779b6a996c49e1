/*
 * Steers the drone through three states: straight along the heading fixed in Begin, a loop made by
 * turning that heading every frame, then straight along whatever heading the loop left. Each state
 * moves once per frame, and a change of state takes effect in the next frame.
 */
#include "enemies/Enemy4Controller.h"

#include "enemies/FlightSteps.h"
#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// The loop ends once it has turned through more than two and a half circles.
constexpr float LoopDegrees = 900.0f;

}  // namespace

void Enemy4Controller::Begin() {
    EnemyController::Begin();
    _spriteChild = SpriteChild(Object());
    _degree = AngleOfPlayer(Object());
    // A negative difference means the drone is left of the ship; otherwise the field keeps its
    // default of -1.
    if (Object().Position().x - PlayerPosition(Runtime()).x < 0.0f) _invertRotate = 1.0f;
}

void Enemy4Controller::Tick() {
    EnemyController::Tick();
    const float deltaTime = Runtime().clock.DeltaTime();
    switch (_moveStatus) {
        case MoveStatus::Attack:
            Move();
            if (Object().Position().y - PlayerPosition(Runtime()).y < 0.0f)
                _moveStatus = MoveStatus::Rotate;
            break;
        case MoveStatus::Rotate: {
            const float step = SpeedRotate * deltaTime;
            _degree += step * _invertRotate;
            Move();
            // Sums the turn without its sign, so one limit serves both senses; 900 degrees at 180
            // a second take about 5 seconds.
            _rotateDegree += step;
            if (_rotateDegree > LoopDegrees) _moveStatus = MoveStatus::Escape;
            break;
        }
        case MoveStatus::Escape:
            Move();
            break;
    }
    // Stands outside the switch so that the spin runs in every state; a drone without the child
    // just skips it.
    if (_spriteChild) _spriteChild->Rotate(SpeedRotate * _invertRotate * deltaTime);
}

void Enemy4Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveStatus", _moveStatus);
    v.Field("_invertRotate", _invertRotate);
    v.Field("_degree", _degree);
    v.Field("_rotateDegree", _rotateDegree);
}

void Enemy4Controller::Move() {
    MoveAlong(Object(), _degree, Speed, Runtime().clock.DeltaTime());
}

std::span<const char* const> EnumNames(Enemy4Controller::MoveStatus) {
    // Follows the order of the enumerators; a new state needs its name at the same place.
    static constexpr const char* names[] = {"Attack", "Rotate", "Escape"};
    return names;
}

}  // namespace game
