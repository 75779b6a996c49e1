#include "runtime/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

#include "runtime/audio/AudioClip.h"

namespace rt {
namespace {

// The share of its way back to 1 the gain makes each frame: a time constant of 0.1 s.
const float Release = 1.0f - std::exp(-1.0f / (0.1f * static_cast<float>(AudioClip::SampleRate)));
// Within this of 1 (a hundredth of a decibel) the gain snaps back to exactly 1, which its
// float steps would never reach.
constexpr float Recovered = 1.0f - 1e-3f;
// The frames before a peak over which the gain holds what the peak needs; over the rest of
// the look-ahead it falls there in a straight line.
constexpr std::size_t Hold = PeakLimiter::LookAhead / 2;

float Peak(const float* frame) {
    return std::max(std::fabs(frame[0]), std::fabs(frame[1]));
}

}  // namespace

void PeakLimiter::Process(float* out, std::size_t frames) {
    float loudest = 0.0f;
    for (std::size_t k = 0; k < frames; ++k) loudest = std::max(loudest, Peak(out + 2 * k));
    if (_gain == 1.0f && loudest <= Ceiling) return;

    for (std::size_t k = 0; k < frames; ++k) {
        float gain = _gain >= Recovered ? 1.0f : _gain + (1.0f - _gain) * Release;
        // Every frame over the ceiling within reach pulls the gain down towards the gain it
        // needs, all the way once it is `Hold` frames off. Frames ahead of k are still as
        // mixed.
        const std::size_t end = std::min(frames, k + LookAhead);
        for (std::size_t j = k; j < end; ++j) {
            const float peak = Peak(out + 2 * j);
            if (peak <= Ceiling) continue;
            const float needed = Ceiling / peak;
            const std::size_t distance = j - k;
            const float ramp = distance <= Hold ? 0.0f
                                                : static_cast<float>(distance - Hold) /
                                                      static_cast<float>(LookAhead - Hold);
            gain = std::min(gain, needed + (1.0f - needed) * ramp);
        }
        _gain = gain;
        out[2 * k] *= gain;
        out[2 * k + 1] *= gain;
    }
}

}  // namespace rt
