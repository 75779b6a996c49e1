#pragma once

#include <span>

#include "enemies/EnemyController.h"

namespace game {

/// The interceptor. It flies straight at the place where the ship was when it appeared;
/// once less than three units above the ship it veers through a little more than a quarter
/// turn, back towards the side it came from, fires one aimed shot at the end of the turn
/// and flies straight on until it leaves the playfield.
class Enemy6Controller final : public EnemyController {
public:
    enum class MoveStatus { Attack, Rotate, Escape };

    static constexpr float Speed = 8.0f;
    static constexpr float SpeedRotate = 180.0f;

    /// Aims at the ship and picks the sense of the turn: clockwise when left of the ship.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    /// Flies along _degree at Speed for this frame.
    void Move();

    MoveStatus _moveStatus = MoveStatus::Attack;
    float _invertRotate = 1.0f;
    float _degree = 0.0f;
    float _rotateDegree = 0.0f;
};

std::span<const char* const> EnumNames(Enemy6Controller::MoveStatus);

}  // namespace game
