#pragma once

#include <array>

#include "runtime/scene/Services.h"
#include "screens/StarField.h"

namespace game {

/// The star field of the game scene: its layers shift sideways against the ship's x, the
/// deeper layers less (a quarter of the ship's x for the front layer, divided by the layer's
/// depth), so the stars seem to lie at different distances.
class StarManager final : public StarField {
public:
    static constexpr std::array<float, Layers> Speeds = {3.5f, 3.0f, 2.5f};

    /// The field whose Init ran last in the world of `runtime`: the game scene's.
    static StarManager* Instance(rt::Services& runtime) {
        return runtime.instances.Get<rt::Ref<StarManager>>().Get();
    }

    void Init() override { Runtime().instances.Get<rt::Ref<StarManager>>() = this; }

protected:
    std::span<const float, Layers> LayerSpeeds() const override { return Speeds; }
    float TileX(int layer, const rt::SceneObject& tile) const override;
};

}  // namespace game
