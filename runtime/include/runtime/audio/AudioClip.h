#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace rt {

/// A sound decoded for the mixer: 16-bit samples at `SampleRate`, with as many channels
/// as its source had (1 or 2), interleaved. Music is the bulk of the game's sound and is
/// mono, so keeping its one channel in 16 bits takes a quarter of the memory of stereo
/// float, and the output is no finer than 16 bits anyway. Clips are immutable once made
/// and are shared between the library that caches them and the voices that play them.
///
/// A clip can also be made before its samples (`Later`): its length and channels are known
/// at once, and its samples come from a decoder, on another thread, once something is about
/// to play it (`Prepare`). They arrive from the first frame on, block by block; the mixer
/// plays those not yet there as silence, or waits for them when it records. Once nothing
/// plays it, such a clip can let its samples go (`Release`) and be asked for them again.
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

    /// Fills a clip made `Later`, on any thread: through `Storage`, then `MarkReady` as the
    /// samples come, ending with `Finish` whatever happens.
    using Deliverer = std::function<void(std::shared_ptr<AudioClip> clip)>;

    AudioClip() = default;
    /// Takes interleaved stereo float samples already at `SampleRate`; a trailing odd
    /// sample is dropped.
    explicit AudioClip(std::span<const float> stereo);
    AudioClip(AudioClip&&) = default;
    AudioClip& operator=(AudioClip&&) = default;
    ~AudioClip();

    /// A clip of `frames` frames and `channels` (1 or 2) channels whose samples come later:
    /// the first `Prepare` of it hands it to `deliver`.
    static std::shared_ptr<const AudioClip> Later(std::size_t frames, int channels,
                                                  Deliverer deliver);
    /// Asks for the samples of a clip made `Later`, the first time only; any other clip has
    /// them already. For the thread that plays clips.
    static void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// Lets the samples of a clip made `Later` go once they have all come, so that the next
    /// `Prepare` asks for them again; any other clip keeps its own. For the thread that plays
    /// clips, once no voice can read it. Returns false while its samples are still coming.
    static bool Release(const std::shared_ptr<const AudioClip>& clip);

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
    std::size_t Frames() const { return _frames; }
    /// Seconds, as the audio clock counts them: `Frames() / SampleRate`.
    double Length() const { return static_cast<double>(Frames()) / SampleRate; }
    /// 1 or 2 (also 1 for the empty clip).
    int Channels() const { return static_cast<int>(_channels); }
    /// How many frames, from the first, hold their samples: all of them, but while a clip
    /// made `Later` is on its way.
    std::size_t ReadyFrames() const {
        return _later ? _later->ready.load(std::memory_order_acquire) : _frames;
    }
    /// Waits until `ReadyFrames()` reaches `frames` (at most `Frames()`). A clip made
    /// `Later` must have been prepared.
    void AwaitFrames(std::size_t frames) const;
    /// The samples of the ready frames, `Channels()` to a frame, left first.
    std::span<const std::int16_t> Pcm() const;
    /// Frame `i`, which must be below `ReadyFrames()`.
    StereoFrame Frame(std::size_t i) const {
        const float left = _pcm[i * _channels] * SampleScale;
        return {left, _channels == 2 ? _pcm[i * 2 + 1] * SampleScale : left};
    }

    /// For a deliverer: room for every sample of the clip, made on the first call and left
    /// as it comes from the allocator (a piece of music is megabytes, which the frame that
    /// asks for it should not spend clearing).
    std::span<std::int16_t> Storage();
    /// For a deliverer: the first `frames` frames hold their samples now, as written to
    /// `Storage`.
    void MarkReady(std::size_t frames);
    /// For a deliverer: the samples are done; the frames not marked ready are silence.
    void Finish();

private:
    /// The state of a clip made `Later`.
    struct Delivery {
        Deliverer deliver;
        std::atomic<bool> asked = false;
        std::atomic<std::size_t> ready = 0;
        std::atomic<bool> finished = false;  // the deliverer is done with the clip
        std::unique_ptr<std::int16_t[]> room;
    };

    AudioClip(std::vector<std::int16_t> samples, int channels);

    std::vector<std::int16_t> _samples;  // a clip made with its samples
    const std::int16_t* _pcm = nullptr;  // its samples, or its delivery's room
    std::size_t _channels = 1;
    std::size_t _frames = 0;
    std::unique_ptr<Delivery> _later;
};

}  // namespace rt
