#pragma once

#include "enemies/EnemyController.h"

namespace game {

/// The mine. It drifts straight at the place where the ship was when it appeared, and when
/// a shot destroys it, it bursts into a ring of eight bullets, one every 45 degrees.
class Enemy10Controller final : public EnemyController {
public:
    static constexpr float Speed = 5.0f;

    /// Aims at the ship.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Fires the ring of eight from its gun, exactly at 0, 45 … 315 degrees.
    void HitAfter() override;

private:
    float _degree = 0.0f;
};

}  // namespace game
