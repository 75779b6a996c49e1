#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// One piece of the plasma cannon burst of Boss4 and Boss8. A piece stays where the boss
/// laid it, in the sky layer, and fades out: from full alpha it lives one second. It has
/// no border test; the fade alone removes it, and it outlives a destroyed boss.
class PlasmaCannonController final : public rt::GameBehaviour {
public:
    enum class DirectionX { Left, Right };

    static constexpr const char* ClassName = "PlasmaCannonController";
    /// The fade rate, in sprite alpha a second.
    static constexpr float Speed = 1.0f;

    /// Set in the template: `Right` draws every piece flipped horizontally.
    DirectionX directionX = DirectionX::Left;

    /// Flips the sprite when `directionX` is `Right`, on top of any flip the boss set.
    void Begin() override;
    /// Lowers the sprite's alpha; asks for removal once it is 0 or less.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// What a piece object lacks: a sprite to flip and fade.
    static std::vector<std::string> ObjectProblems(const PlasmaCannonController& piece);
};

std::span<const char* const> EnumNames(PlasmaCannonController::DirectionX);

}  // namespace game
