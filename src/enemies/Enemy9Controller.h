#pragma once

#include <span>

#include "enemies/EnemyController.h"

namespace game {

/// The striker. It dives straight down from the upper half of the sky (or climbs, flipped,
/// from the lower half); past six units beyond the middle it fires one aimed shot and cuts
/// diagonally back across towards the ship's column at the opposite line, and past that
/// line it dives again the first way until it leaves the playfield.
class Enemy9Controller final : public EnemyController {
public:
    enum class MoveStatus { Move, Turn, Escape };
    enum class MoveDirectionY { Up, Down };

    static constexpr float Speed = 8.0f;
    static constexpr float TurnY = 6.0f;

    /// Picks the direction from its place in the sky.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    /// Flies straight on in its own direction at Speed for this frame.
    void Dive();

    MoveStatus _moveStatus = MoveStatus::Move;
    MoveDirectionY _moveDirectionY = MoveDirectionY::Down;
    float _invert = -1.0f;
    float _turnDegree = 0.0f;
};

std::span<const char* const> EnumNames(Enemy9Controller::MoveStatus);
std::span<const char* const> EnumNames(Enemy9Controller::MoveDirectionY);

}  // namespace game
