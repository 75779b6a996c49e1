#pragma once

#include <span>

#include "enemies/EnemyController.h"
#include "runtime/scene/Ref.h"

namespace game {

/// The diving bomber: it dives 15 units into the playfield and back out along half a sine
/// in 3 seconds (deepest at 1.5 s), drifting sideways at 3 units a second towards the other
/// side, then goes on out through the edge it came from. From 0.5 s into the dive its drawn
/// child "Sprite" turns half a turn, at 270 degrees a second, to face the climb out. Its gun
/// fires by its data alone.
class Enemy3Controller final : public EnemyController {
public:
    enum class MoveDirectionX { Left, Right };
    enum class MoveDirectionY { Up, Down };
    enum class RotateDirection { Left, Right };

    static constexpr float SpeedX = 3.0f;
    static constexpr float RadiusY = 15.0f;
    static constexpr float SpeedDegree = 60.0f;
    static constexpr float SpeedRotate = 270.0f;

    /// Picks the drift, the dive and the sense of the sprite's turn by its place in the sky
    /// layer; one from the lower half dives up, its sprite drawn upside down.
    void Begin() override;
    /// Places itself on the dive, and turns the sprite from _degree 30 until _rotate has
    /// reached 180.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    MoveDirectionX _moveDirectionX = MoveDirectionX::Left;
    MoveDirectionY _moveDirectionY = MoveDirectionY::Down;
    RotateDirection _rotateDirection = RotateDirection::Right;
    float _invertX = -1.0f;
    float _invertY = -1.0f;
    float _invertRotate = -1.0f;
    rt::Vec3 _startPosition;
    float _x = 0.0f;
    float _degree = 0.0f;
    float _rotate = 0.0f;
    // Found again by every Begin, a clone's included, so it is no part of the listed state.
    rt::ObjectRef _spriteChild;
};

std::span<const char* const> EnumNames(Enemy3Controller::MoveDirectionX);
std::span<const char* const> EnumNames(Enemy3Controller::MoveDirectionY);
std::span<const char* const> EnumNames(Enemy3Controller::RotateDirection);

}  // namespace game
