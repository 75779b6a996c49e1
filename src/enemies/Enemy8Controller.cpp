#include "enemies/Enemy8Controller.h"

#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// How far above the ship the charge stops and the fan leaves.
constexpr float AttackHeight = 3.0f;
// The angle between the aimed shot of the fan and each outer one.
constexpr float FanDegree = 40.0f;
// Added to the heading to retreat the way it came.
constexpr float TurnBackDegree = -180.0f;

}  // namespace

std::span<const char* const> EnumNames(Enemy8Controller::MoveStatus) {
    static constexpr const char* names[] = {"Attack", "Wait", "Escape"};
    return names;
}

void Enemy8Controller::Begin() {
    EnemyController::Begin();
    _degree = AngleOfPlayer(Object());
}

void Enemy8Controller::Tick() {
    EnemyController::Tick();
    switch (_moveStatus) {
        case MoveStatus::Attack:
            Move();
            if (Object().Position().y - PlayerPosition(Runtime()).y < AttackHeight) {
                BulletCannonManager& gun = *GetBulletCannonManager();
                const float aimed = gun.FireToPlayer();
                gun.Fire(aimed + FanDegree);
                gun.Fire(aimed - FanDegree);
                _moveStatus = MoveStatus::Wait;
            }
            break;
        case MoveStatus::Wait:
            _deltaWait += Runtime().clock.DeltaTime();
            if (_deltaWait > Wait) {
                _degree += TurnBackDegree;
                _moveStatus = MoveStatus::Escape;
            }
            break;
        case MoveStatus::Escape:
            Move();
            break;
    }
}

void Enemy8Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveStatus", _moveStatus);
    v.Field("_degree", _degree);
    v.Field("_deltaWait", _deltaWait);
}

void Enemy8Controller::Move() {
    MoveAlong(Object(), _degree, Speed, Runtime().clock.DeltaTime());
}

}  // namespace game
