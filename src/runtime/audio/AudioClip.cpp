/*
 * Turns decoded samples into the mixer's format in two steps: spread them to stereo with
 * non-finite values silenced, then resample, only when the source rate differs from SampleRate.
 * FromSamples checks channels and rate first, because the helpers divide by them unchecked.
 */
#include "runtime/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace rt {
namespace {

float Finite(float value) {
    return std::isfinite(value) ? value : 0.0f;
}

/// Interleaved stereo at the source rate, mono spread to both channels.
std::vector<float> ToStereo(std::span<const float> interleaved, int channels) {
    // Integer division drops an incomplete last frame: 5 stereo samples give 2 frames.
    const std::size_t frames = interleaved.size() / static_cast<std::size_t>(channels);
    std::vector<float> stereo(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        const float left = Finite(interleaved[f * channels]);
        stereo[f * 2] = left;
        stereo[f * 2 + 1] = channels == 2 ? Finite(interleaved[f * 2 + 1]) : left;
    }
    return stereo;
}

std::vector<float> Resample(const std::vector<float>& stereo, int sampleRate) {
    const auto inFrames = static_cast<std::int64_t>(stereo.size() / 2);
    if (inFrames == 0) return {};
    // Adding half the divisor rounds to the nearest frame: 100 frames at 44100 Hz come to 108.84,
    // so 109 are made.
    const std::int64_t outFrames = (inFrames * AudioClip::SampleRate + sampleRate / 2) / sampleRate;
    std::vector<float> out(static_cast<std::size_t>(outFrames) * 2);
    for (std::int64_t i = 0; i < outFrames; ++i) {
        // Exact integer position, so long clips do not drift.
        const std::int64_t position = i * sampleRate;
        const std::int64_t index = position / AudioClip::SampleRate;
        const float t =
            static_cast<float>(position % AudioClip::SampleRate) / AudioClip::SampleRate;
        // The last source frame has no successor and is blended with itself. The rounding above
        // adds at most half an output frame, so index itself stays below inFrames.
        const std::int64_t next = std::min(index + 1, inFrames - 1);
        for (int c = 0; c < 2; ++c) {
            const float a = stereo[index * 2 + c];
            const float b = stereo[next * 2 + c];
            out[i * 2 + c] = a + (b - a) * t;
        }
    }
    return out;
}

}  // namespace

AudioClip::AudioClip(std::vector<float> stereo) : _samples(std::move(stereo)) {
    // An even count keeps Samples() in step with Frames(), which halves the size.
    if (_samples.size() % 2 != 0) _samples.pop_back();
}

AudioClip AudioClip::FromSamples(std::span<const float> interleaved, int channels, int sampleRate) {
    if (channels != 1 && channels != 2) {
        throw std::runtime_error(std::to_string(channels) +
                                 " channels (only mono and stereo are supported)");
    }
    if (sampleRate <= 0) {
        throw std::runtime_error("sample rate " + std::to_string(sampleRate) + " is not positive");
    }
    std::vector<float> stereo = ToStereo(interleaved, channels);
    if (sampleRate != SampleRate) stereo = Resample(stereo, sampleRate);
    return AudioClip(std::move(stereo));
}

}  // namespace rt
