/*
 * Plays clips on a fixed set of voices and sums them into interleaved stereo blocks. The calls
 * that start, stop or adjust sounds only queue commands; Advance takes the whole queue at the
 * start of a block, applies it, then mixes or merely moves each active voice. Only the queue is
 * locked: the records of clips given to voices and of pending releases are touched without it, so
 * the commanding calls must not overlap one another. Counts of commands given and applied tell
 * when the output has let go of a clip, so that its samples may be released.
 */
#include "runtime/audio/Mixer.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

constexpr std::size_t QueueCapacity = 256;

}  // namespace

Mixer::Mixer(std::size_t maxVoices) : _voices(maxVoices) {
    _queue.reserve(QueueCapacity);
    _work.reserve(QueueCapacity);
}

// A null clip acts as Stop. Otherwise the clip is retained before its plain pointer is queued, and
// a pending release of it is dropped, since the voice needs the samples again.
void Mixer::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                  std::int64_t startFrame, float volume, bool loop, MixGroup group) {
    if (!clip) {
        Stop(voice);
        return;
    }
    Retain(clip, false);
    Withdraw(clip.get());
    _keyedClips[voice] = clip.get();
    Push({Op::Start, voice, clip.get(), startFrame, volume, loop, group});
}

// The voice sounds on until the next Advance applies the command, which is why ReleaseDue waits
// for the count and not just for this record to go.
void Mixer::Stop(VoiceId voice) {
    _keyedClips.erase(voice);
    Push({.op = Op::Stop, .voice = voice});
}

void Mixer::SetVolume(VoiceId voice, float volume) {
    Push({.op = Op::SetVolume, .voice = voice, .volume = volume});
}

void Mixer::SetLoop(VoiceId voice, bool loop) {
    Push({.op = Op::SetLoop, .voice = voice, .loop = loop});
}

void Mixer::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume, VoiceId owner,
                        MixGroup group) {
    if (!clip) return;
    Retain(clip, true);
    Push({.op = Op::OneShot, .voice = owner, .clip = clip.get(), .volume = volume, .group = group});
}

void Mixer::SetGroupVolume(MixGroup group, float volume) {
    Push({.op = Op::SetGroupVolume, .volume = std::clamp(volume, 0.0f, 1.0f), .group = group});
}

void Mixer::StopOneShots(VoiceId owner) {
    Push({.op = Op::StopOneShots, .voice = owner});
}

// Rounds to the nearest frame, so a time whose product falls a hair under a whole frame does not
// land one frame early.
std::int64_t Mixer::ToFrame(double seconds) {
    return std::llround(seconds * SampleRate);
}

void Mixer::Prepare(const std::shared_ptr<const AudioClip>& clip) {
    Withdraw(clip.get());
    AudioClip::Prepare(clip);
}

// Withdrawing first keeps one request per clip however often this is called. A request that cannot
// be met at once stays listed for a later ReleaseDue.
void Mixer::Release(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return;
    // A one-shot's end is the output's to know.
    if (const auto found = _retained.find(clip); found != _retained.end() && found->second) return;
    Withdraw(clip.get());
    _releases.push_back({.clip = clip});
    ReleaseDue();
}

void Mixer::Withdraw(const AudioClip* clip) {
    std::erase_if(_releases,
                  [clip](const PendingRelease& request) { return request.clip.get() == clip; });
}

void Mixer::Push(const Command& command) {
    {
        const std::lock_guard lock(_queueMutex);
        _queue.push_back(command);
    }
    ++_given;
}

// A clip recorded for a voice is kept, even if that voice has run out by itself, until Stop or
// another Start replaces the record. Then the request is stamped with the commands given so far:
// if the Stop was the 12th, it waits until 12 are applied. Being given again clears the stamp, so
// a later Stop gets a fresh one.
void Mixer::ReleaseDue() {
    if (_releases.empty()) return;
    const std::uint64_t applied = _applied.load(std::memory_order_acquire);
    std::erase_if(_releases, [this, applied](PendingRelease& request) {
        const bool given = std::any_of(
            _keyedClips.begin(), _keyedClips.end(),
            [&request](const auto& keyed) { return keyed.second == request.clip.get(); });
        if (given) {
            request.after = PendingRelease::WhileGiven;
            return false;
        }
        // Every command given so far, the one that took the clip from its voice among them.
        if (request.after == PendingRelease::WhileGiven) request.after = _given;
        return applied >= request.after && AudioClip::Release(request.clip);
    });
}

void Mixer::Retain(const std::shared_ptr<const AudioClip>& clip, bool oneShot) {
    // Clips come from the library's cache, so the set stays as small as the game's sound
    // list; holding them here is what lets voices keep plain pointers.
    _retained[clip] |= oneShot;
    AudioClip::Prepare(clip);
}

void Mixer::Mix(float* out, std::size_t frames) {
    MixInto(out, frames, Undecoded::Silent);
}

void Mixer::Record(float* out, std::size_t frames) {
    MixInto(out, frames, Undecoded::Await);
}

// Voices add to the buffer, so it must start at zero, and the limiter needs their finished sum.
void Mixer::MixInto(float* out, std::size_t frames, Undecoded undecoded) {
    std::fill(out, out + frames * Channels, 0.0f);
    Advance(out, frames, undecoded);
    _limiter.Process(out, frames);
}

void Mixer::Skip(std::size_t frames) {
    Advance(nullptr, frames, Undecoded::Silent);
}

void Mixer::Advance(float* out, std::size_t frames, Undecoded undecoded) {
    const std::int64_t now = _mixedFrames.load(std::memory_order_relaxed);
    {
        const std::lock_guard lock(_queueMutex);
        // The swap keeps the lock short, and since _work was cleared last time, the queue gets
        // back an empty vector with its room intact.
        _queue.swap(_work);
    }
    for (const Command& command : _work) Apply(command, now);
    // Published only after the commands have run, so whoever reads the count with acquire knows
    // the voices have already dropped the replaced clips.
    _applied.store(_applied.load(std::memory_order_relaxed) + _work.size(),
                   std::memory_order_release);
    _work.clear();
    for (Voice& voice : _voices) {
        if (voice.active) {
            MixVoice(voice, _groupVolumes[static_cast<std::size_t>(voice.group)], out, frames, now,
                     undecoded);
        }
    }
    _mixedFrames.store(now + static_cast<std::int64_t>(frames), std::memory_order_release);
}

// A one-shot's id names its owner, not a voice, so it skips the keyed lookup and cannot replace a
// keyed sound. A start frame already past is moved up to now: asked for 47000 at 48000, the clip
// begins late but from its first frame.
void Mixer::Apply(const Command& command, std::int64_t now) {
    Voice* keyed = command.op == Op::OneShot || command.op == Op::StopOneShots ||
                           command.op == Op::SetGroupVolume
                       ? nullptr
                       : FindKeyed(command.voice);
    switch (command.op) {
        case Op::Start:
        case Op::OneShot: {
            Voice* voice = keyed != nullptr ? keyed : FreeVoice();
            if (voice == nullptr) return;
            const bool oneShot = command.op == Op::OneShot;
            *voice = Voice{.active = true,
                           .oneShot = oneShot,
                           .loop = !oneShot && command.loop,
                           .id = command.voice,
                           .clip = command.clip,
                           .startFrame = oneShot ? now : std::max(command.startFrame, now),
                           .volume = command.volume,
                           .group = command.group,
                           .order = _startOrder++};
            return;
        }
        case Op::Stop:
            if (keyed != nullptr) keyed->active = false;
            return;
        case Op::SetVolume:
            if (keyed != nullptr) keyed->volume = command.volume;
            return;
        case Op::SetLoop:
            if (keyed != nullptr) keyed->loop = command.loop;
            return;
        case Op::StopOneShots:
            for (Voice& voice : _voices) {
                if (voice.active && voice.oneShot && voice.id == command.voice)
                    voice.active = false;
            }
            return;
        case Op::SetGroupVolume:
            _groupVolumes[static_cast<std::size_t>(command.group)] = command.volume;
            return;
    }
}

Mixer::Voice* Mixer::FindKeyed(VoiceId id) {
    for (Voice& voice : _voices) {
        if (voice.active && !voice.oneShot && voice.id == id) return &voice;
    }
    return nullptr;
}

// Steals the longest-running one-shot when no voice is idle. Keyed voices are not taken, so with
// all of them keyed the result is null and the new sound is dropped.
Mixer::Voice* Mixer::FreeVoice() {
    Voice* oldestOneShot = nullptr;
    for (Voice& voice : _voices) {
        if (!voice.active) return &voice;
        if (voice.oneShot && (oldestOneShot == nullptr || voice.order < oldestOneShot->order)) {
            oldestOneShot = &voice;
        }
    }
    return oldestOneShot;
}

// Works in runs that end at the block's or the clip's end. With now 1000, 512 frames, a start at
// 1200 and a looping clip of 200 frames, it mixes 200 frames from offset 200, wraps, then mixes
// 112 from offset 400.
void Mixer::MixVoice(Voice& voice, float groupVolume, float* out, std::size_t frames,
                     std::int64_t now, Undecoded undecoded) {
    const std::int64_t end = now + static_cast<std::int64_t>(frames);
    if (voice.startFrame >= end) return;
    const AudioClip& clip = *voice.clip;
    const std::size_t clipFrames = clip.Frames();
    const bool mono = clip.Channels() == 1;
    // Scaling by a power of two is exact, so this is the clip's own value times the volume
    // (and a group at full volume changes nothing).
    const float gain = voice.volume * groupVolume * AudioClip::SampleScale;
    std::size_t i = voice.startFrame > now ? static_cast<std::size_t>(voice.startFrame - now) : 0;
    while (i < frames) {
        if (voice.position >= clipFrames) {
            // An empty clip must end even when looping, as its runs of zero frames would never
            // fill the block.
            if (!voice.loop || clipFrames == 0) {
                voice.active = false;
                return;
            }
            voice.position = 0;
        }
        const std::size_t n = std::min(frames - i, clipFrames - voice.position);
        if (out != nullptr) {
            if (undecoded == Undecoded::Await) clip.AwaitFrames(voice.position + n);
            // Only the decoded frames sound; the rest of the run is silence.
            const std::size_t ready = clip.ReadyFrames();
            if (ready > voice.position) {
                const std::size_t audible = std::min(n, ready - voice.position);
                const std::int16_t* from = clip.Pcm().data() + voice.position * clip.Channels();
                float* to = out + i * Channels;
                if (mono) {
                    for (std::size_t k = 0; k < audible; ++k) {
                        const float value = from[k] * gain;
                        to[2 * k] += value;
                        to[2 * k + 1] += value;
                    }
                } else {
                    for (std::size_t k = 0; k < audible * Channels; ++k) to[k] += from[k] * gain;
                }
            }
        }
        // Moves on by the full run even where samples were not ready, so late decoding costs sound
        // but not timing.
        i += n;
        voice.position += n;
    }
    // Frees a voice that ended exactly with the block, so the next block's commands can reuse it.
    if (voice.position >= clipFrames && !voice.loop) voice.active = false;
}

}  // namespace rt
