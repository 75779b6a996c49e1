#pragma once

#include <span>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/TemplateRef.h"

namespace game {

/// The common part of the star fields: three layers of two tiles cloned from one template
/// under the field's own object, layer 0 in front, each layer scrolling down at its own
/// speed and wrapping from below -17 back to 17. A field decides each tile's x and the
/// layers' speeds.
class StarField : public rt::GameBehaviour {
public:
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// How strongly the stars show, from 0 to 1: each tile's alpha is the template's times
    /// `brightness`. A lit ground dims the field, so that its sparkles are not taken for
    /// bullets.
    void SetBrightness(float brightness);

protected:
    static constexpr int Layers = 3;

    /// Downward speed of each layer, in units per second.
    virtual std::span<const float, Layers> LayerSpeeds() const = 0;
    /// The x a tile of `layer` takes in this frame, before it moves.
    virtual float TileX(int layer, const rt::SceneObject& tile) const = 0;

private:
    static constexpr float WrapBelowY = -17.0f;
    static constexpr float WrapToY = 17.0f;
    static constexpr float TileSpacingY = 16.0f;

    void ApplyBrightness(rt::SceneObject& tile) const;

    rt::TemplateRef _starTemplate;
    std::vector<std::vector<rt::ObjectRef>> _stars =
        std::vector<std::vector<rt::ObjectRef>>(Layers);
    float _brightness = 1.0f;
};

}  // namespace game
