#pragma once

#include <array>

#include "screens/StarField.h"

namespace game {

/// The star field of the game scene: its layers shift sideways against the ship's x, the
/// deeper layers less (a quarter of the ship's x for the front layer, divided by the layer's
/// depth), so the stars seem to lie at different distances.
class StarManager final : public StarField {
public:
    static constexpr std::array<float, Layers> Speeds = {3.5f, 3.0f, 2.5f};

    /// The field whose Init ran last: the game scene's.
    static StarManager* Instance() { return _instance.Get(); }

    void Init() override { _instance = this; }

protected:
    std::span<const float, Layers> LayerSpeeds() const override { return Speeds; }
    float TileX(int layer, const rt::SceneObject& tile) const override;

private:
    static inline rt::Ref<StarManager> _instance;
};

}  // namespace game
