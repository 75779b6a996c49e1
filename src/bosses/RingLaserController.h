#pragma once

#include "enemies/BulletController.h"

namespace game {

/// A ring laser: an enemy gun's bullet that leaves slowly and gathers speed up to a
/// ceiling, flying straight along `degree` until it leaves the playfield. The base
/// bullet's own Speed plays no part in its flight.
class RingLaserController final : public BulletController {
public:
    static constexpr const char* ClassName = "RingLaserController";
    static constexpr float MaxSpeed = 10.0f;
    static constexpr float InitialSpeed = 0.5f;
    /// Gain of speed, in world units a second, per second.
    static constexpr float AddSpeed = 5.0f;

    void Begin() override {}
    /// Tests the borders on the position before the move, moves at the speed it had at the
    /// start of the frame, then speeds up.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    float _speed = InitialSpeed;
};

}  // namespace game
