#pragma once

#include <span>

#include "enemies/EnemyController.h"
#include "runtime/scene/Ref.h"

namespace game {

/// The spinning drone: it flies straight at 6 units a second towards where the ship was
/// when it appeared; once below the ship's height it loops at 180 degrees a second, a circle
/// of about 1.91 units, for a little more than two and a half turns (counter-clockwise when
/// it began left of the ship, clockwise otherwise), then flies straight on, roughly back the
/// way it came, until it leaves the playfield. Its drawn child "Sprite" spins at 180
/// degrees a second in the same sense all the while.
class Enemy4Controller final : public EnemyController {
public:
    enum class MoveStatus { Attack, Rotate, Escape };

    static constexpr float Speed = 6.0f;
    static constexpr float SpeedRotate = 180.0f;

    /// Aims at the ship and picks the sense of the loop; exactly at the ship's x it loops
    /// clockwise.
    void Begin() override;
    /// One branch of the flight per frame by _moveStatus, then the sprite's spin.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    /// Flies along the heading _degree at Speed for this frame.
    void Move();

    MoveStatus _moveStatus = MoveStatus::Attack;
    float _invertRotate = -1.0f;
    float _degree = 0.0f;
    float _rotateDegree = 0.0f;
    // Found again by every Begin, a clone's included, so it is no part of the listed state.
    rt::ObjectRef _spriteChild;
};

std::span<const char* const> EnumNames(Enemy4Controller::MoveStatus);

}  // namespace game
