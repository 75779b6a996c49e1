/*
 * Flies the interceptor through three states that share one heading: Begin aims it, Rotate bends
 * it a step per frame, and Escape keeps the result. The ship's position is read again later only
 * to time the turn and to aim the single shot.
 */
#include "enemies/Enemy6Controller.h"

#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// How far above the ship the attack gives way to the turn.
constexpr float AttackHeight = 3.0f;
// The turn ends in the first frame that carries it past a quarter circle.
constexpr float TurnDegree = 90.0f;

}  // namespace

std::span<const char* const> EnumNames(Enemy6Controller::MoveStatus) {
    static constexpr const char* names[] = {"Attack", "Rotate", "Escape"};
    return names;
}

void Enemy6Controller::Begin() {
    EnemyController::Begin();
    _degree = AngleOfPlayer(Object());
    // Left of the ship the turn lowers the angle: a heading of -60 degrees, down to the right,
    // ends near -150, down to the left.
    if (Object().Position().x - PlayerPosition(Runtime()).x < 0.0f) {
        _invertRotate = -1.0f;
    }
}

void Enemy6Controller::Tick() {
    EnemyController::Tick();
    switch (_moveStatus) {
        case MoveStatus::Attack:
            Move();
            // Also true at any height below the ship, so one that appears there starts turning
            // after its first move.
            if (Object().Position().y - PlayerPosition(Runtime()).y < AttackHeight) {
                _moveStatus = MoveStatus::Rotate;
            }
            break;
        case MoveStatus::Rotate: {
            const float step = SpeedRotate * Runtime().clock.DeltaTime();
            _degree += step * _invertRotate;
            Move();
            _rotateDegree += step;
            // Steps of 4 degrees end the turn at 92, not 88. Leaving the state in the same frame
            // keeps the shot to one, and it is aimed at the ship's present place, not along the
            // heading.
            if (_rotateDegree > TurnDegree) {
                GetBulletCannonManager()->FireToPlayer();
                _moveStatus = MoveStatus::Escape;
            }
            break;
        }
        case MoveStatus::Escape:
            Move();
            break;
    }
}

void Enemy6Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveStatus", _moveStatus);
    v.Field("_invertRotate", _invertRotate);
    v.Field("_degree", _degree);
    v.Field("_rotateDegree", _rotateDegree);
}

void Enemy6Controller::Move() {
    MoveAlong(Object(), _degree, Speed, Runtime().clock.DeltaTime());
}

}  // namespace game
