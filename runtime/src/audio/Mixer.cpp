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

void Mixer::Start(VoiceId voice, const std::shared_ptr<const AudioClip>& clip,
                  std::int64_t startFrame, float volume, bool loop, MixGroup group) {
    if (!clip) {
        Stop(voice);
        return;
    }
    Retain(clip);
    Push({Op::Start, voice, clip.get(), startFrame, volume, loop, group});
}

void Mixer::Stop(VoiceId voice) {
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
    Retain(clip);
    Push({.op = Op::OneShot, .voice = owner, .clip = clip.get(), .volume = volume, .group = group});
}

void Mixer::SetGroupVolume(MixGroup group, float volume) {
    Push({.op = Op::SetGroupVolume, .volume = std::clamp(volume, 0.0f, 1.0f), .group = group});
}

void Mixer::StopOneShots(VoiceId owner) {
    Push({.op = Op::StopOneShots, .voice = owner});
}

std::int64_t Mixer::ToFrame(double seconds) {
    return std::llround(seconds * SampleRate);
}

void Mixer::Push(const Command& command) {
    const std::lock_guard lock(_queueMutex);
    _queue.push_back(command);
}

void Mixer::Retain(const std::shared_ptr<const AudioClip>& clip) {
    // Clips come from the library's cache, so the set stays as small as the game's sound
    // list; holding them here is what lets voices keep plain pointers.
    _retained.insert(clip);
}

void Mixer::Mix(float* out, std::size_t frames) {
    std::fill(out, out + frames * Channels, 0.0f);
    Advance(out, frames);
    _limiter.Process(out, frames);
}

void Mixer::Skip(std::size_t frames) {
    Advance(nullptr, frames);
}

void Mixer::Advance(float* out, std::size_t frames) {
    const std::int64_t now = _mixedFrames.load(std::memory_order_relaxed);
    {
        const std::lock_guard lock(_queueMutex);
        _queue.swap(_work);
    }
    for (const Command& command : _work) Apply(command, now);
    _work.clear();
    for (Voice& voice : _voices) {
        if (voice.active) {
            MixVoice(voice, _groupVolumes[static_cast<std::size_t>(voice.group)], out, frames, now);
        }
    }
    _mixedFrames.store(now + static_cast<std::int64_t>(frames), std::memory_order_release);
}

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

void Mixer::MixVoice(Voice& voice, float groupVolume, float* out, std::size_t frames,
                     std::int64_t now) {
    const std::int64_t end = now + static_cast<std::int64_t>(frames);
    if (voice.startFrame >= end) return;
    const AudioClip& clip = *voice.clip;
    const std::size_t clipFrames = clip.Frames();
    const std::int16_t* samples = clip.Pcm().data();
    const bool mono = clip.Channels() == 1;
    // Scaling by a power of two is exact, so this is the clip's own value times the volume
    // (and a group at full volume changes nothing).
    const float gain = voice.volume * groupVolume * AudioClip::SampleScale;
    std::size_t i = voice.startFrame > now ? static_cast<std::size_t>(voice.startFrame - now) : 0;
    while (i < frames) {
        if (voice.position >= clipFrames) {
            if (!voice.loop || clipFrames == 0) {
                voice.active = false;
                return;
            }
            voice.position = 0;
        }
        const std::size_t n = std::min(frames - i, clipFrames - voice.position);
        if (out != nullptr) {
            float* to = out + i * Channels;
            if (mono) {
                const std::int16_t* from = samples + voice.position;
                for (std::size_t k = 0; k < n; ++k) {
                    const float value = from[k] * gain;
                    to[2 * k] += value;
                    to[2 * k + 1] += value;
                }
            } else {
                const std::int16_t* from = samples + voice.position * Channels;
                for (std::size_t k = 0; k < n * Channels; ++k) to[k] += from[k] * gain;
            }
        }
        i += n;
        voice.position += n;
    }
    if (voice.position >= clipFrames && !voice.loop) voice.active = false;
}

}  // namespace rt
