#pragma once

#include <span>

#include "enemies/EnemyController.h"

namespace game {

/// The charger. It charges at the place where the ship was when it appeared; once less
/// than three units above the ship it fires a fan of three (an aimed shot and one 40
/// degrees to either side of it), hovers for half a second and retreats the way it came.
class Enemy8Controller final : public EnemyController {
public:
    enum class MoveStatus { Attack, Wait, Escape };

    static constexpr float Speed = 10.0f;
    static constexpr float Wait = 0.5f;

    /// Aims at the ship.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    /// Flies along _degree at Speed for this frame.
    void Move();

    MoveStatus _moveStatus = MoveStatus::Attack;
    float _degree = 0.0f;
    float _deltaWait = 0.0f;
};

std::span<const char* const> EnumNames(Enemy8Controller::MoveStatus);

}  // namespace game
