/*
 * Plays a clip through the mixer on behalf of a scene object. The source takes a voice number on
 * first use and keeps it for later starts and one-shots. Whether it is playing is worked out from
 * the mixer's clock, the start frame and the clip length, with no message back from the mixer.
 * Until a mixer is attached, the play calls do nothing.
 */
#include "runtime/audio/AudioSource.h"

#include <algorithm>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace rt {

// Copies the settings but not the voice or the playing state, so a clone starts silent and cannot
// stop the original's sound.
AudioSource::AudioSource(const AudioSource& other)
    : Component(other),
      _mixer(other._mixer),
      _clip(other._clip),
      _volume(other._volume),
      _loop(other._loop),
      _playOnLoad(other._playOnLoad),
      _group(other._group) {}

AudioSource::~AudioSource() {
    // Voice 0 means that none was ever taken. One-shots are stopped here as well; Stop leaves them
    // sounding.
    if (_mixer == nullptr || _voice == 0) return;
    _mixer->Stop(_voice);
    _mixer->StopOneShots(_voice);
}

std::unique_ptr<Component> AudioSource::Clone() const {
    return std::unique_ptr<Component>(new AudioSource(*this));
}

void AudioSource::VisitFields(FieldVisitor& v) {
    v.Field("clip", _clip);
    v.Field("volume", _volume);
    v.Field("loop", _loop);
    v.Field("playOnLoad", _playOnLoad);
    // Clamped after the visit, since a visitor may have written any number into the field.
    _volume = std::clamp(_volume, 0.0f, 1.0f);
}

void AudioSource::Attach(Mixer* mixer) {
    if (mixer != nullptr) _mixer = mixer;
}

void AudioSource::SetClip(ClipRef clip) {
    Stop();
    _clip = std::move(clip);
}

void AudioSource::PlayScheduled(double audioClockSeconds) {
    StartAt(Mixer::ToFrame(audioClockSeconds));
}

void AudioSource::Play() {
    if (_mixer != nullptr) StartAt(_mixer->ClockFrames());
}

void AudioSource::StartAt(std::int64_t frame) {
    if (_mixer == nullptr) return;
    if (!_clip) {
        Stop();
        return;
    }
    if (_voice == 0) _voice = _mixer->NewVoice();
    _mixer->Start(_voice, _clip.clip, frame, _volume, _loop, _group);
    _playing = true;
    // A start in the past counts from now: with the clock at 5000, a request for frame 4000 is
    // recorded as 5000.
    _startFrame = std::max(frame, _mixer->ClockFrames());
    _clipFrames = static_cast<std::int64_t>(_clip.clip->Frames());
}

void AudioSource::Stop() {
    if (!_playing) return;
    _mixer->Stop(_voice);
    _playing = false;
}

void AudioSource::PlayOneShot(const ClipRef& clip, float volumeScale) {
    if (_mixer == nullptr || !clip) return;
    if (_voice == 0) _voice = _mixer->NewVoice();
    // The scale has no upper limit here, so a one-shot can be louder than the source's own volume.
    _mixer->PlayOneShot(clip.clip, _volume * std::max(volumeScale, 0.0f), _voice, _group);
}

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (IsPlaying()) _mixer->SetVolume(_voice, _volume);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == _loop) return;
    const bool playing = IsPlaying();
    if (playing && !loop) {
        // The voice plays on to the end of the cycle it is in; count from that cycle's start.
        const std::int64_t elapsed = _mixer->ClockFrames() - _startFrame;
        // Whole cycles are skipped by integer division. With a clip of 100 frames started at 1000
        // and the clock at 1250, the start moves to 1200, so IsPlaying turns false at 1300.
        if (elapsed > 0 && _clipFrames > 0) _startFrame += elapsed / _clipFrames * _clipFrames;
    }
    _loop = loop;
    if (playing) _mixer->SetLoop(_voice, _loop);
}

// `_playing` stays true after a clip runs out, so the clock decides. A start scheduled for the
// future already counts as playing.
bool AudioSource::IsPlaying() const {
    if (!_playing) return false;
    return _loop || _mixer->ClockFrames() < _startFrame + _clipFrames;
}

void AudioSource::OnAttached(SceneObject& object) {
    Attach(object.OwnerScene().Runtime().mixer);
}

void RegisterAudioComponents(Registry& registry) {
    registry.AddComponent<AudioSource>("AudioSource");
}

namespace {

// Calls `f` for every audio source in the scene; an object with several sources gets one call for
// each.
template <class F>
void ForEachSource(Scene& scene, F&& f) {
    scene.ForEachObject([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            if (auto* source = dynamic_cast<AudioSource*>(component.get())) f(object, *source);
        }
    });
}

}  // namespace

void StartPlayOnLoad(Scene& scene) {
    ForEachSource(scene, [&](SceneObject& object, AudioSource& source) {
        // The whole parent chain counts: a source on an active object under an inactive parent is
        // not started.
        if (source.PlayOnLoad() && object.ActiveInHierarchy()) source.Play();
    });
}

}  // namespace rt
