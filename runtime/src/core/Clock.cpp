/*
 * Turns raw frame seconds into clamped real and scaled steps, and sums the scaled ones.
 */
#include "runtime/core/Clock.h"

#include <algorithm>

namespace rt {

void Clock::Advance(double rawSeconds) {
    _unscaledDeltaTime = static_cast<float>(std::clamp(rawSeconds, 0.0, double{MaxFrameTime}));
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _time += _deltaTime;
}

}  // namespace rt
