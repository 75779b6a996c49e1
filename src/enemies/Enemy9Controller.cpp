/*
 * Flies one enemy through three one-way states, Move, Turn and Escape, advancing at most one state
 * a frame. Begin fixes the vertical direction once, and _invert carries it as a sign: -1 down, 1
 * up. Dive and the aimed cut both read that sign, so it must stay in step with _moveDirectionY.
 */
#include "enemies/Enemy9Controller.h"

#include "enemies/FlightSteps.h"
#include "enemies/Heading.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

std::span<const char* const> EnumNames(Enemy9Controller::MoveStatus) {
    static constexpr const char* names[] = {"Move", "Turn", "Escape"};
    return names;
}

std::span<const char* const> EnumNames(Enemy9Controller::MoveDirectionY) {
    static constexpr const char* names[] = {"Up", "Down"};
    return names;
}

void Enemy9Controller::Begin() {
    EnemyController::Begin();
    // A spawn at exactly 0 keeps the defaults and dives down.
    if (Object().LocalPosition().y < 0.0f) {
        _moveDirectionY = MoveDirectionY::Up;
        _invert = 1.0f;
        FlipSprite(Object());
    }
}

void Enemy9Controller::Tick() {
    EnemyController::Tick();
    const bool down = _moveDirectionY == MoveDirectionY::Down;
    switch (_moveStatus) {
        case MoveStatus::Move: {
            Dive();
            const float y = Object().LocalPosition().y;
            // The height is read after this frame's move, so the shot leaves from beyond the line.
            // Diving down at -6.1, the target height is -(-1) * 6 = 6, the upper line.
            if ((down && y < -TurnY) || (!down && y > TurnY)) {
                GetBulletCannonManager()->FireToPlayer();
                // The ship's column in the world, at the line on the far side of the middle;
                // fixed now, so the cut does not follow the ship.
                const rt::Vec3 target{PlayerPosition(Runtime()).x, -_invert * TurnY, 0.0f};
                _turnDegree = AngleOf(Object(), target);
                _moveStatus = MoveStatus::Turn;
            }
            break;
        }
        case MoveStatus::Turn: {
            // The angle was measured in this object's own frame, the one MoveAlong moves in.
            MoveAlong(Object(), _turnDegree, Speed, Runtime().clock.DeltaTime());
            const float y = Object().LocalPosition().y;
            if ((down && y > TurnY) || (!down && y < -TurnY)) _moveStatus = MoveStatus::Escape;
            break;
        }
        case MoveStatus::Escape:
            Dive();
            break;
    }
}

void Enemy9Controller::VisitFields(rt::FieldVisitor& v) {
    EnemyController::VisitFields(v);
    v.Field("_moveStatus", _moveStatus);
    v.Field("_moveDirectionY", _moveDirectionY);
    v.Field("_invert", _invert);
    v.Field("_turnDegree", _turnDegree);
}

void Enemy9Controller::Dive() {
    MoveBy(Object(), 0.0f, Speed * _invert, Runtime().clock.DeltaTime());
}

}  // namespace game
