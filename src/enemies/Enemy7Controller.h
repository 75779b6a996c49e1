#pragma once

#include "enemies/EnemyController.h"

namespace game {

/// The triple gun. It flies straight down from the upper half of the sky, or straight up,
/// flipped, from the lower half, and widens every automatic shot of its gun into a fan of
/// three bullets 35 degrees apart.
class Enemy7Controller final : public EnemyController {
public:
    static constexpr float SpeedY = 6.0f;

    /// Picks the direction from its place in the sky and takes over its gun's afterFire.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Adds the two outer shots of the fan around an automatic shot at `degree`.
    void AfterFire(float degree);

private:
    float _invert = -1.0f;
};

}  // namespace game
