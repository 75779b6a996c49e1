#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// An enemy bullet: a child of the sky layer that flies in a straight line along `degree`
/// until it leaves the playfield. Nothing else removes it; it hurts the ship by its tag.
class BulletController : public rt::GameBehaviour {
public:
    static constexpr float Speed = 5.0f;

    /// Direction of flight in degrees from the bullet's own +x axis; set by the gun.
    float degree = 0.0f;

    void Begin() override {}
    /// Tests the border on the position before the move, then flies on.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;
};

}  // namespace game
