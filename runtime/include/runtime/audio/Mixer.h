#pragma once

// The mixer runs on two threads. The frame loop calls the operations below; each becomes a
// command in a queue guarded by a mutex. The audio output calls `Mix`, which takes the
// whole queue by swapping it with an empty one of its own (the only time it holds the
// mutex), applies the commands in order, then adds every sounding voice into the output.
// Voices live in storage reserved at construction, commands are plain values and the clips
// are kept alive by the frame-loop side, so `Mix` neither allocates nor frees memory.
//
// The audio clock is the count of frames mixed so far. Starts are scheduled on that count:
// a voice whose start frame falls inside a Mix call begins at exactly that output frame, so
// a clip scheduled at another's start plus its length follows it with no gap and no
// overlap, whatever the sizes of the Mix calls.
//
// A clip whose samples are still being decoded (AudioClip::Later) is asked for them when it
// is started; its voice moves on through it all the same. A sound card's Mix plays the
// frames not decoded yet as silence (decoding runs far ahead of playing, so it hears none);
// a recording's Record waits for them, so what it writes never depends on the decoder's pace.
//
// Such a clip can let its samples go once no voice can read them (`Release`). The frame-loop
// side knows what it last told each keyed voice to play, and the output counts the commands
// it has applied: once no keyed voice was last given the clip and the output has applied
// every command given by then, no voice reads it, and its samples go on the frame loop.

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/PeakLimiter.h"

namespace rt {

/// Names one voice of the mixer; 0 is no voice.
using VoiceId = std::uint64_t;

/// The groups of voices whose volume the player sets apart: effects (the default) and music.
enum class MixGroup { Effects, Music };
inline constexpr std::size_t MixGroupCount = 2;

/// The game's software mixer: float, stereo, `AudioClip::SampleRate`; a mono clip sounds
/// the same on both sides. Keyed voices carry the music and the sources' clips; one-shots
/// are fire-and-forget voices that overlap freely. Every voice belongs to a group, whose
/// volume scales it on top of its own. All operations except `Mix` belong to
/// the frame-loop thread; `Mix` belongs to the audio output (a device callback or the
/// headless device). The mixer must outlive every source that talks to it, and the output
/// must stop calling `Mix` before the mixer goes.
class Mixer final {
public:
    static constexpr int SampleRate = AudioClip::SampleRate;
    static constexpr int Channels = 2;

    /// `maxVoices` voices sound at once at most; when all are taken, a new voice replaces
    /// the oldest one-shot, and is dropped when no one-shot is sounding.
    explicit Mixer(std::size_t maxVoices = 64);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    /// A fresh id for a keyed voice, never handed out before.
    VoiceId NewVoice() { return _nextVoice++; }

    /// Starts `clip` on `voice` (replacing what it played) so that the clip's first frame
    /// is output frame `startFrame` of the audio clock; a start frame already mixed means
    /// at once, from the clip's beginning. An empty clip only stops the voice.
    void Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip, std::int64_t startFrame,
               float volume, bool loop, MixGroup group = MixGroup::Effects);
    /// Silences `voice`, whether it is sounding or waiting for its start.
    void Stop(VoiceId voice);
    void SetVolume(VoiceId voice, float volume);
    /// A voice that stops looping plays on to the end of its clip.
    void SetLoop(VoiceId voice, bool loop);
    /// Plays `clip` once, from the next Mix, over everything else. `owner` groups it with
    /// a keyed voice for `StopOneShots`.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, VoiceId owner = 0,
                     MixGroup group = MixGroup::Effects);
    /// Scales every voice of `group`, those sounding and those to come, from the next Mix;
    /// 1 (each group's volume at first) leaves them as they are, 0 silences them.
    void SetGroupVolume(MixGroup group, float volume);
    /// Silences every one-shot played with `owner`.
    void StopOneShots(VoiceId owner);
    /// Asks for the samples of `clip` ahead of its start (`AudioClip::Prepare`), withdrawing
    /// any request to let them go.
    void Prepare(const std::shared_ptr<const AudioClip>& clip);
    /// Lets the samples of `clip` go (`AudioClip::Release`: a piece of music is decoded again
    /// if it plays again) once no voice can read them and its decoding has ended: a keyed
    /// voice playing it keeps it until it is given another clip or stopped. A start or a
    /// `Prepare` of the clip before then withdraws the request; a clip ever played as a
    /// one-shot keeps its samples.
    void Release(const std::shared_ptr<const AudioClip>& clip);
    /// Lets go of the samples whose `Release` has come due; the frame loop calls it once a
    /// frame.
    void ReleaseDue();

    /// Frames mixed so far: the audio clock.
    std::int64_t ClockFrames() const { return _mixedFrames.load(std::memory_order_acquire); }
    /// The audio clock in seconds.
    double ClockSeconds() const { return static_cast<double>(ClockFrames()) / SampleRate; }
    /// The clock frame nearest to `seconds`.
    static std::int64_t ToFrame(double seconds);

    /// Applies the queued commands, then writes `frames` interleaved stereo frames to `out`,
    /// held under the limiter's ceiling so that a loud pile of voices never clips, and
    /// advances the audio clock by `frames`. Samples still being decoded are silence.
    void Mix(float* out, std::size_t frames);
    /// The same as `Mix`, waiting for every sample still being decoded that it needs.
    void Record(float* out, std::size_t frames);
    /// The same as `Mix` for every voice and the clock, with no output: a headless run that
    /// writes no audio still hears its music end and its loops begin on time.
    void Skip(std::size_t frames);

private:
    enum class Op { Start, Stop, SetVolume, SetLoop, OneShot, StopOneShots, SetGroupVolume };

    struct Command {
        Op op;
        VoiceId voice = 0;
        const AudioClip* clip = nullptr;
        std::int64_t startFrame = 0;
        float volume = 1.0f;
        bool loop = false;
        MixGroup group = MixGroup::Effects;
    };

    struct Voice {
        bool active = false;
        bool oneShot = false;
        bool loop = false;
        VoiceId id = 0;  // the owner's id for a one-shot
        const AudioClip* clip = nullptr;
        std::int64_t startFrame = 0;
        std::size_t position = 0;  // next clip frame to play
        float volume = 1.0f;
        MixGroup group = MixGroup::Effects;
        std::uint64_t order = 0;  // when it started, to find the oldest one-shot
    };

    /// A request of `Release`: due once the output has applied `after` commands, counted
    /// from when no keyed voice was given the clip any more.
    struct PendingRelease {
        static constexpr std::uint64_t WhileGiven = ~std::uint64_t{0};
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t after = WhileGiven;
    };

    void Push(const Command& command);
    void Retain(const std::shared_ptr<const AudioClip>& clip, bool oneShot);
    void Withdraw(const AudioClip* clip);
    void Apply(const Command& command, std::int64_t now);
    Voice* FindKeyed(VoiceId id);
    Voice* FreeVoice();
    /// What the voices' output does with samples still being decoded.
    enum class Undecoded { Silent, Await };

    void MixInto(float* out, std::size_t frames, Undecoded undecoded);
    /// Applies the queued commands and moves every voice and the clock on by `frames`,
    /// adding the voices into `out` unless it is null.
    void Advance(float* out, std::size_t frames, Undecoded undecoded);
    static void MixVoice(Voice& voice, float groupVolume, float* out, std::size_t frames,
                         std::int64_t now, Undecoded undecoded);

    // Frame-loop side.
    VoiceId _nextVoice = 1;
    // Every clip given to a voice, and whether ever as a one-shot.
    std::unordered_map<std::shared_ptr<const AudioClip>, bool> _retained;
    std::unordered_map<VoiceId, const AudioClip*> _keyedClips;  // what each was last given
    std::vector<PendingRelease> _releases;
    std::uint64_t _given = 0;  // commands pushed

    std::mutex _queueMutex;
    std::vector<Command> _queue;  // guarded by _queueMutex

    // Mixing side.
    std::vector<Command> _work;
    std::vector<Voice> _voices;
    std::array<float, MixGroupCount> _groupVolumes{1.0f, 1.0f};
    PeakLimiter _limiter;
    std::uint64_t _startOrder = 0;
    std::atomic<std::int64_t> _mixedFrames{0};
    std::atomic<std::uint64_t> _applied{0};  // commands applied
};

}  // namespace rt
