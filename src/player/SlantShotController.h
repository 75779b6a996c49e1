#pragma once

#include <array>
#include <span>

#include "player/ShotController.h"

namespace game {

/// A slant shot, fired from a slant-shot pod the ship carries: it flies diagonally away
/// from the pod's corner of the ship and stops and hits like the main shot. Its sprite is
/// drawn flying to the front left and is flipped toward the other corners.
class SlantShotController final : public ShotController {
public:
    enum class ShotDirection { FrontLeft, FrontRight, BackLeft, BackRight };

    /// The flight angle of each direction, in degrees counter-clockwise from +x.
    static constexpr std::array<float, 4> ShotDegrees = {135.0f, 45.0f, 225.0f, 315.0f};

    /// The corner the shot flies to; the volley sets it before Begin.
    ShotDirection shotDirection = ShotDirection::FrontLeft;

    /// Flips `object`'s sprite, drawn for the front left, toward the corner `direction`
    /// names: the shots and the pods share the look.
    static void FlipTowardCorner(rt::SceneObject& object, ShotDirection direction);

    /// Flips the sprite toward the shot's corner.
    void Begin() override;
    /// Tests the border on the place before the move, then flies on along its diagonal.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;
};

std::span<const char* const> EnumNames(SlantShotController::ShotDirection);

}  // namespace game
