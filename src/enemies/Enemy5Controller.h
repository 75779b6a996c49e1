#pragma once

#include <span>

#include "enemies/EnemyController.h"

namespace game {

/// The heavy gunship: it enters at 4 units a second away from its edge, slows evenly by 1
/// unit a second each second to a crawl of 1 unit a second (after 3 seconds and 7.5 units),
/// and crawls on until it leaves the playfield. One placed on a side border (x = +7 or -7,
/// as side waves place it) crosses the screen sideways; any other comes up from the lower
/// half or down from the upper. Its drawing never changes.
class Enemy5Controller final : public EnemyController {
public:
    enum class MoveDirection { Up, Down, Left, Right };

    static constexpr float InitialSpeed = 4.0f;
    static constexpr float Speed = 1.0f;

    /// Picks the way by its place in the sky layer: the side borders first, then the half.
    void Begin() override;
    /// Moves at _speed, then slows towards the crawl.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    MoveDirection _moveDirection = MoveDirection::Down;
    float _invert = -1.0f;
    float _speed = InitialSpeed;
};

std::span<const char* const> EnumNames(Enemy5Controller::MoveDirection);

}  // namespace game
