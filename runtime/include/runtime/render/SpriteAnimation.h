#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/reflect/SpriteRef.h"
#include "runtime/scene/Component.h"

namespace rt {

class Registry;

/// A flip-book on a scene object's sprite: the frames shown one after another at a fixed
/// rate, over and over when looping. A non-looping animation stops on its last frame once
/// that frame has had its time, and then calls `endMethod` (a named operation without an
/// argument) on the first behaviour of its object that offers it, once: an explosion that
/// removes itself when it has burnt out. `AnimationSystem` advances it each frame.
class SpriteAnimation final : public Component {
public:
    std::vector<SpriteRef> frames;
    float framesPerSecond = 10.0f;
    bool loop = true;
    std::string endMethod;

    const char* Kind() const override { return "SpriteAnimation"; }
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<SpriteAnimation>(*this);
    }
    void VisitFields(FieldVisitor& v) override;

    /// Moves the animation on by `seconds`; true when this step ended a non-looping one.
    /// With no frames or no positive rate it stays where it is.
    bool Advance(float seconds);
    /// The index in `frames` of the frame showing now (0 when there are none); a frame the
    /// data sets past the end of the list shows the last one.
    int Frame() const {
        return std::clamp(_frame, 0, std::max(static_cast<int>(frames.size()) - 1, 0));
    }
    bool Finished() const { return _finished; }

private:
    float _time = 0.0f;  // seconds into the animation; a loop keeps it within one round
    int _frame = 0;
    bool _finished = false;
};

/// Registers the render component kinds ("SpriteAnimation", "SpriteSet").
void RegisterRenderComponents(Registry& registry);

}  // namespace rt
