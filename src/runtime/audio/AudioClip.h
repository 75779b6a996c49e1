#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace rt {

/// A sound decoded into the mixer's own format, interleaved stereo float at `SampleRate`,
/// so that playing it is a plain copy with a gain. Clips are immutable once made and are
/// shared between the library that caches them and the voices that play them.
class AudioClip final {
public:
    /// The rate of every clip and of the mixer's output, in frames per second.
    static constexpr int SampleRate = 48000;

    AudioClip() = default;
    /// Takes interleaved stereo samples already at `SampleRate`; a trailing odd sample is
    /// dropped.
    explicit AudioClip(std::vector<float> stereo);

    /// Converts interleaved samples with 1 or 2 channels at any positive rate: mono is
    /// spread to both channels, other rates are resampled by linear interpolation, and
    /// values that are not finite become silence. Throws std::runtime_error on a channel
    /// count or rate it cannot take.
    static AudioClip FromSamples(std::span<const float> interleaved, int channels, int sampleRate);

    /// Stereo frames (one left and one right sample each).
    std::size_t Frames() const { return _samples.size() / 2; }
    /// Seconds, as the audio clock counts them: `Frames() / SampleRate`.
    double Length() const { return static_cast<double>(Frames()) / SampleRate; }
    /// The interleaved samples, left first.
    std::span<const float> Samples() const { return _samples; }

private:
    std::vector<float> _samples;
};

}  // namespace rt
