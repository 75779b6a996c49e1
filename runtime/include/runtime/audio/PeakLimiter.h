#pragma once

// The last stage of the mix: a peak limiter, so that effects piled on the music never clip.
//
// Each output frame's peak (the louder of its two sides) is held under `Ceiling`. A frame
// that would go over it is met by a gain that starts falling `LookAhead` frames before it
// and reaches what that frame needs half way there, holding it up to the frame, so the
// frames leading up to a crest are scaled alike and the wave keeps its shape instead of
// being flattened against the ceiling; the gain then climbs back towards 1 over about a
// tenth of a second. Both sides take the same gain, so the stereo image holds. The look
// ahead reaches only within the block being mixed, so nothing is delayed: the audio clock
// and the scheduled starts keep their exact samples (a peak in the first frames of a block
// is met at once). While the mix stays under the ceiling the gain is exactly 1 and every
// sample passes unchanged; the loudest single effect peaks below it, so a sound heard alone
// is never touched.

#include <cstddef>

namespace rt {

class PeakLimiter final {
public:
    /// The highest level a sample leaves with: half a decibel under full scale.
    static constexpr float Ceiling = 0.944f;
    /// How many frames ahead of a peak the gain starts to fall: two thirds of a millisecond.
    static constexpr std::size_t LookAhead = 32;

    /// Limits `frames` interleaved stereo frames in place.
    void Process(float* out, std::size_t frames);
    /// The gain the last frame took: 1 unless a loud passage has just been brought down.
    float Gain() const { return _gain; }

private:
    float _gain = 1.0f;
};

}  // namespace rt
