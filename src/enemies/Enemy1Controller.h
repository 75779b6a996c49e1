#pragma once

#include "enemies/EnemyController.h"

namespace game {

/// The small fighter that flies a straight line at a steady 3 units a second: down the
/// screen when it emerges in the upper half of the world, up it (drawn upside down) when it
/// emerges in the lower half. Its gun fires by its data alone.
class Enemy1Controller final : public EnemyController {
public:
    static constexpr float SpeedY = 3.0f;

    /// Picks the way by the world y it emerged at; y exactly 0 counts as the upper half.
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    float _invert = -1.0f;
};

}  // namespace game
