/*
 * Runs a scene's music as a small state machine over two music sources, plus one source for
 * effects. Play is accepted only in Stop and schedules the intro and the loop. FadeOut is accepted
 * only in Play, and Tick then lowers both volumes until it can return to Stop, which lets the next
 * Play through. Init makes the three sources, so it has to run before any of them. Accepted music
 * requests and effects are also added to the world's events.
 */
#include "screens/AudioManager.h"

#include <algorithm>
#include <memory>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/Mixer.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "screens/OptionsManager.h"

namespace game {

std::span<const char* const> EnumNames(AudioManager::Status) {
    static constexpr const char* names[] = {"Stop", "Play", "FadeOut"};
    return names;
}

// The names follow the enumerators' order, because PlaySoundEffect indexes them by the enum's
// value. ObjectProblems takes their count as the number of clips needed, so a new effect needs its
// name here too.
std::span<const char* const> EnumNames(AudioManager::SoundEffect) {
    static constexpr const char* names[] = {"Shot", "PowerUp",    "Explosion",    "GroundExplosion",
                                            "Go",   "WaveCannon", "PlasmaCannon", "Select",
                                            "Tap"};
    return names;
}

namespace {

rt::AudioSource& AddSource(rt::SceneObject& object, bool loop, rt::MixGroup group) {
    auto& source = object.AddComponent(std::make_unique<rt::AudioSource>());
    source.SetLoop(loop);
    source.SetPlayOnLoad(false);
    source.SetGroup(group);
    return source;
}

}  // namespace

void AudioManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_status", _status);
    v.Field("_fadeSpeed", _fadeSpeed);
    v.Field("_soundEffectAudioClips", _soundEffectAudioClips);
    v.Field("_introAudioClips", _introAudioClips);
    v.Field("_loopAudioClips", _loopAudioClips);
}

void AudioManager::Init() {
    // The newest manager replaces the one registered before it, which is how Instance comes to
    // return the current scene's.
    Runtime().instances.Get<rt::Ref<AudioManager>>() = this;
    // The player sets the volumes of the music and of the effects apart.
    _soundEffectAudioSource = &AddSource(Object(), false, rt::MixGroup::Effects);
    _introAudioSource = &AddSource(Object(), false, rt::MixGroup::Music);
    _loopAudioSource = &AddSource(Object(), true, rt::MixGroup::Music);
}

void AudioManager::Play(int musicNo) {
    const auto index = static_cast<std::size_t>(musicNo);
    // A stage's data names its music by number, which this scene's lists may not reach.
    if (_status != Status::Stop || musicNo < 0 || index >= _loopAudioClips.size()) return;
    _status = Status::Play;
    // A fade leaves both volumes near zero, so each piece starts by restoring them.
    _introAudioSource->SetVolume(1.0f);
    _loopAudioSource->SetVolume(1.0f);
    if (index < _introAudioClips.size() && _introAudioClips[index]) {
        const rt::ClipRef& intro = _introAudioClips[index];
        _introAudioSource->SetClip(intro);
        _introAudioSource->PlayScheduled(AudioClock());
        _loopAudioSource->SetClip(_loopAudioClips[index]);
        // The loop is due when the intro ends: with the clock at 100 and an intro of 12.5 seconds,
        // it starts at 112.5.
        _loopAudioSource->PlayScheduled(AudioClock() + intro.clip->Length());
    } else {
        _loopAudioSource->SetClip(_loopAudioClips[index]);
        _loopAudioSource->PlayScheduled(AudioClock());
    }
    Runtime().events.Add({{"type", "music"}, {"op", "play"}, {"no", musicNo}});
}

void AudioManager::Prepare(std::initializer_list<int> musicNos) const {
    rt::Mixer* mixer = Runtime().mixer;
    std::vector<const rt::AudioClip*> wanted;
    for (const int musicNo : musicNos) {
        const auto index = static_cast<std::size_t>(musicNo);
        // A negative number would have become a huge index in the cast.
        if (musicNo < 0) continue;
        for (const std::vector<rt::ClipRef>* list : {&_introAudioClips, &_loopAudioClips}) {
            if (index >= list->size()) continue;
            const std::shared_ptr<const rt::AudioClip>& clip = (*list)[index].clip;
            if (mixer != nullptr) {
                mixer->Prepare(clip);
            } else {
                rt::AudioClip::Prepare(clip);
            }
            wanted.push_back(clip.get());
        }
    }
    // Without a mixer no samples are released.
    if (mixer == nullptr) return;
    // A clip two pieces share stays if either is wanted.
    for (const std::vector<rt::ClipRef>* list : {&_introAudioClips, &_loopAudioClips}) {
        for (const rt::ClipRef& piece : *list) {
            if (std::find(wanted.begin(), wanted.end(), piece.clip.get()) == wanted.end()) {
                mixer->Release(piece.clip);
            }
        }
    }
}

void AudioManager::FadeOut(float fadeSpeed) {
    if (_status != Status::Play) return;
    _status = Status::FadeOut;
    // A second call during the fade returns above, so the first speed holds.
    _fadeSpeed = fadeSpeed;
    Runtime().events.Add({{"type", "music"}, {"op", "fadeOut"}});
}

void AudioManager::Tick() {
    // Every scene has its sound manager, so the music's mute key works on every screen.
    if (Runtime().input.KeyPressed(MuteKey)) OptionsManager::Instance(Runtime()).ToggleMusicMute();
    // The mute key is read before this return, so it works in every state.
    if (_status != Status::FadeOut) return;
    // At a speed of 0.2 a frame of 0.05 seconds takes 0.01 off the volume.
    const float step = _fadeSpeed * Runtime().clock.DeltaTime();
    _introAudioSource->SetVolume(_introAudioSource->Volume() - step);
    _loopAudioSource->SetVolume(_loopAudioSource->Volume() - step);
    // The intro's volume stands for both: Play sets the two to 1 and each step lowers them
    // equally, even for a piece without an intro.
    if (_introAudioSource->Volume() <= 0.0f) _status = Status::Stop;
}

void AudioManager::PlaySoundEffect(SoundEffect soundEffect) {
    const auto index = static_cast<std::size_t>(soundEffect);
    // The index is not tested here; it relies on the list having an entry for each effect, which
    // ObjectProblems checks. WaveCannon, for example, has the value 5 and takes the sixth entry.
    _soundEffectAudioSource->PlayOneShot(_soundEffectAudioClips[index], 1.0f);
    Runtime().events.Add({{"type", "sound"}, {"effect", EnumNames(soundEffect)[index]}});
}

std::vector<std::string> AudioManager::ObjectProblems(const AudioManager& manager) {
    // The value passed only selects the overload. Nine names mean that a list of eight clips is
    // reported, while a longer list passes.
    const std::size_t needed = EnumNames(SoundEffect{}).size();
    if (manager._soundEffectAudioClips.size() >= needed) return {};
    return {"_soundEffectAudioClips holds " +
            std::to_string(manager._soundEffectAudioClips.size()) +
            " clips; it needs one (or null) for each of the " + std::to_string(needed) +
            " sound effects"};
}

double AudioManager::AudioClock() const {
    // Scenes built without an audio output (unit tests of other behaviours) have no clock.
    const rt::Mixer* mixer = Runtime().mixer;
    return mixer != nullptr ? mixer->ClockSeconds() : 0.0;
}

}  // namespace game
