#pragma once

#include <cstdint>
#include <memory>

#include "runtime/audio/Mixer.h"
#include "runtime/reflect/ClipRef.h"
#include "runtime/scene/Component.h"

namespace rt {

class Registry;
class Scene;
class SceneObject;

/// A scene object's player of sound: one clip with a volume and a loop flag on a voice of
/// its own, plus one-shots that overlap freely. Music sits on sources (an intro source
/// scheduled to start now, a loop source scheduled at the intro's end), effects are
/// one-shots. The source talks to the mixer it is attached to; without one it keeps its
/// settings and stays silent. Removing the source (with its object) silences its voice
/// and its one-shots; a clone copies the settings and the mixer, not the playback.
class AudioSource final : public Component {
public:
    explicit AudioSource(Mixer* mixer = nullptr) : _mixer(mixer) {}
    AudioSource& operator=(const AudioSource&) = delete;
    ~AudioSource() override;

    const char* Kind() const override { return "AudioSource"; }
    std::unique_ptr<Component> Clone() const override;
    void VisitFields(FieldVisitor& visitor) override;
    /// Plays on the mixer of the object's scene.
    void OnAttached(SceneObject& object) override;

    /// Gives the source the mixer it plays on, keeping the one it has if `mixer` is null.
    void Attach(Mixer* mixer);
    Mixer* AttachedMixer() const { return _mixer; }

    const ClipRef& Clip() const { return _clip; }
    /// Stops what the source was playing; the new clip waits for a play.
    void SetClip(ClipRef clip);
    /// Plays the clip from its start at `audioClockSeconds` of the mixer's clock (at once
    /// when that time has passed), replacing what was playing.
    void PlayScheduled(double audioClockSeconds);
    /// Plays the clip from its start now.
    void Play();
    void Stop();
    /// Plays `clip` once at this source's volume times `volumeScale`, over whatever sounds.
    void PlayOneShot(const ClipRef& clip, float volumeScale = 1.0f);

    float Volume() const { return _volume; }
    /// Clamped to [0, 1]; applies at once to the clip playing (not to one-shots under way).
    void SetVolume(float volume);
    bool Loop() const { return _loop; }
    void SetLoop(bool loop);
    bool PlayOnLoad() const { return _playOnLoad; }
    void SetPlayOnLoad(bool playOnLoad) { _playOnLoad = playOnLoad; }
    /// The mixer's group the source's clip and one-shots play in, from their next start.
    void SetGroup(MixGroup group) { _group = group; }
    /// True from a play until the clip has been mixed to its end (never, while looping) or
    /// the source is stopped, including while a scheduled start is still ahead. With a real
    /// device it may turn false up to one device buffer before the last sample is heard.
    bool IsPlaying() const;

private:
    AudioSource(const AudioSource& other);

    void StartAt(std::int64_t frame);

    Mixer* _mixer;
    ClipRef _clip;
    float _volume = 1.0f;
    bool _loop = false;
    bool _playOnLoad = false;
    MixGroup _group = MixGroup::Effects;

    VoiceId _voice = 0;
    bool _playing = false;
    std::int64_t _startFrame = 0;  // audio clock frame of the clip's first frame, this cycle
    std::int64_t _clipFrames = 0;
};

/// Registers the audio component kinds ("AudioSource").
void RegisterAudioComponents(Registry& registry);
/// For a scene that has just loaded: starts the sources marked `playOnLoad` on objects
/// active in the hierarchy.
void StartPlayOnLoad(Scene& scene);

}  // namespace rt
