#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The sky layer of the game scene, the object under which everything airborne lives. Each
/// frame it shifts the layer sideways against the ship's x, so the whole airborne scene
/// drifts the other way as the ship moves; it never moves the layer vertically.
class SkyManager final : public rt::GameBehaviour {
public:
    static constexpr float WidthRate = 0.8f;

    void Tick() override;
};

}  // namespace game
