#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace rt {

/// A sound decoded for the mixer: 16-bit samples at `SampleRate`, with as many channels
/// as its source had (1 or 2), interleaved. Music is the bulk of the game's sound and is
/// mono, so keeping its one channel in 16 bits takes a quarter of the memory of stereo
/// float, and the output is no finer than 16 bits anyway. Clips are immutable once made
/// and are shared between the library that caches them and the voices that play them.
class AudioClip final {
public:
    /// The rate of every clip and of the mixer's output, in frames per second.
    static constexpr int SampleRate = 48000;
    /// A stored sample times this is its value in [-1, 1).
    static constexpr float SampleScale = 1.0f / 32768.0f;
    /// The rates a sound file may have. Resampling multiplies a clip's length by
    /// `SampleRate` / rate, so a small file at a tiny rate could otherwise ask for gigabytes.
    static constexpr int MinSourceRate = 8000;
    static constexpr int MaxSourceRate = 192000;

    /// One frame as the mixer hears it; a mono frame has the same value on both sides.
    struct StereoFrame {
        float left;
        float right;
    };

    AudioClip() = default;
    /// Takes interleaved stereo float samples already at `SampleRate`; a trailing odd
    /// sample is dropped.
    explicit AudioClip(std::span<const float> stereo);

    /// Throws std::runtime_error saying why, unless `channels` is 1 or 2 and `sampleRate`
    /// lies from `MinSourceRate` to `MaxSourceRate`. Decoders ask before decoding.
    static void CheckFormat(int channels, int sampleRate);
    /// Takes interleaved 16-bit samples in a format `CheckFormat` accepts; at `SampleRate`
    /// they become the clip as they are, other rates are resampled by linear interpolation.
    /// A trailing partial frame is dropped. Throws std::runtime_error on a format
    /// `CheckFormat` refuses.
    static AudioClip FromPcm16(std::vector<std::int16_t> interleaved, int channels, int sampleRate);
    /// As `FromPcm16`, from float samples kept as `ToPcm16` says.
    static AudioClip FromSamples(std::span<const float> interleaved, int channels, int sampleRate);
    /// The 16-bit sample a float one is kept as: a value that is not finite is silence, the
    /// rest is clipped to [-1, 1] and rounded to the nearest step of `SampleScale`.
    static std::int16_t ToPcm16(float value);

    /// Frames, each one sample per channel.
    std::size_t Frames() const { return _samples.size() / _channels; }
    /// Seconds, as the audio clock counts them: `Frames() / SampleRate`.
    double Length() const { return static_cast<double>(Frames()) / SampleRate; }
    /// 1 or 2 (also 1 for the empty clip).
    int Channels() const { return static_cast<int>(_channels); }
    /// The stored samples, `Channels()` to a frame, left first.
    std::span<const std::int16_t> Pcm() const { return _samples; }
    /// Frame `i`, which must be below `Frames()`.
    StereoFrame Frame(std::size_t i) const {
        const float left = _samples[i * _channels] * SampleScale;
        return {left, _channels == 2 ? _samples[i * 2 + 1] * SampleScale : left};
    }

private:
    AudioClip(std::vector<std::int16_t> samples, int channels);

    std::vector<std::int16_t> _samples;
    std::size_t _channels = 1;
};

}  // namespace rt
