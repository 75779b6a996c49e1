#pragma once

#include "enemies/EnemyController.h"

namespace game {

/// The weaving craft: it swings from side to side between x = -4.5 and +4.5 with a period of
/// 2 seconds while it travels vertically at 4 units a second away from the edge it came
/// from. Only the side it emerged on counts, not how far out: it starts its swing at +4.5
/// from the right half (x exactly 0 included) and at -4.5 from the left.
class Enemy2Controller final : public EnemyController {
public:
    static constexpr float RadiusX = 4.5f;
    static constexpr float SpeedY = 4.0f;
    static constexpr float SpeedDegree = 180.0f;

    /// Picks the side and the way by its place in the sky layer; an enemy from the lower
    /// half flies up, drawn upside down.
    void Begin() override;
    /// Places itself on the swing: the start height, the vertical travel so far and the
    /// side offset of the swing's angle.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    float _invertX = 1.0f;
    float _invertY = -1.0f;
    rt::Vec3 _startPosition;
    float _degree = 0.0f;
    float _y = 0.0f;
};

}  // namespace game
