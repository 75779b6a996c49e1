/*
 * Plays a list of frames against a clock: Advance adds elapsed seconds to a stored time and
 * derives the frame index from it, and the field walk covers the settings together with that
 * running state.
 */
#include "runtime/render/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "render/SpriteSet.h"
#include "runtime/reflect/Registry.h"

namespace rt {

void SpriteAnimation::VisitFields(FieldVisitor& v) {
    v.Field("frames", frames);
    v.Field("framesPerSecond", framesPerSecond);
    v.Field("loop", loop);
    v.Field("endMethod", endMethod);
    v.Field("_time", _time);
    v.Field("_frame", _frame);
    v.Field("_finished", _finished);
}

// Returns true once, on the call that takes a non-looping animation to its end; after that
// _finished stops it.
bool SpriteAnimation::Advance(float seconds) {
    // The negated test turns away a NaN rate as well as zero.
    if (_finished || frames.empty() || !(framesPerSecond > 0.0f)) return false;
    const int count = static_cast<int>(frames.size());
    const float length = static_cast<float>(count) / framesPerSecond;
    _time += seconds;
    if (loop) {
        // Wrapping the time, not just the frame, keeps a long-running loop precise.
        _time = std::fmod(_time, length);
    } else if (_time >= length) {
        _time = length;
        _frame = count - 1;
        _finished = true;
        return true;
    }
    // At 10 frames a second, 0.25 s gives 2.5 and so frame 2; the min catches a product rounded up
    // to count.
    _frame = std::min(static_cast<int>(_time * framesPerSecond), count - 1);
    return false;
}

void RegisterRenderComponents(Registry& registry) {
    registry.AddComponent<SpriteAnimation>("SpriteAnimation");
    registry.AddComponent<SpriteSet>("SpriteSet");
}

}  // namespace rt
