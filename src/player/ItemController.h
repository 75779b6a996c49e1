#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// A power-up item: a child of the sky layer that drifts slowly down the playfield until it
/// leaves it or the ship touches it. Once the ship carries it (its parent is the ship) it
/// neither drifts nor leaves by the border; it moves with the ship.
class ItemController : public rt::GameBehaviour {
public:
    /// Tests the border on the place before the move, then drifts down, unless carried.
    void Tick() override;

protected:
    /// The item's parent is the ship.
    bool Carried() const;

private:
    static constexpr float Speed = 1.0f;
};

}  // namespace game
