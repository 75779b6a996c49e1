#pragma once

#include <array>

#include "screens/StarField.h"

namespace game {

/// The star field of the screens without a ship: the same layers as the game's, scrolling
/// more slowly and never shifting sideways, so it reads nothing outside itself.
class DemoStarManager final : public StarField {
public:
    static constexpr std::array<float, Layers> Speeds = {1.5f, 1.0f, 0.5f};

protected:
    std::span<const float, Layers> LayerSpeeds() const override { return Speeds; }
    float TileX(int layer, const rt::SceneObject& tile) const override;
};

}  // namespace game
