#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "runtime/reflect/ClipRef.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Services.h"

namespace rt {
class AudioSource;
}

namespace game {

/// The music and sound effects of one scene; every scene holds one, and it ends with its
/// scene, so music never carries over. A piece of music is an optional intro played once
/// and a loop that follows it without a gap, both started on the audio clock in the same
/// call. Music changes by fading out and then asking for the next piece: a request takes
/// only once the fade has ended, so callers repeat it every frame until it does. Effects
/// are one-shots that sound over one another. The music plays in the mixer's music group and
/// the effects in its effects group, whose volumes are the player's options; M mutes the
/// music and brings it back.
class AudioManager final : public rt::GameBehaviour {
public:
    enum class Status { Stop, Play, FadeOut };
    enum class SoundEffect {
        Shot,
        PowerUp,
        Explosion,
        GroundExplosion,
        Go,
        WaveCannon,
        PlasmaCannon,
        Select,
        Tap
    };

    /// The manager whose Init ran last in the world of `runtime`: the current scene's.
    static AudioManager* Instance(rt::Services& runtime) {
        return runtime.instances.Get<rt::Ref<AudioManager>>().Get();
    }

    void Init() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Starts music `musicNo` (its intro, if it has one, then its loop); ignored unless the
    /// music is stopped, so a request during a fade-out is lost, and ignored for a number
    /// with no loop clip.
    void Play(int musicNo);
    /// Asks for the samples of the pieces `musicNos` without playing them, so that what a
    /// screen or stage is about to play is decoded by the time it starts (music is decoded
    /// only once asked for), and lets the samples of this scene's other pieces go once
    /// nothing plays them, so that a game holds the music of the stage it is on rather than
    /// of every stage before it. Numbers the lists do not reach are ignored.
    void Prepare(std::initializer_list<int> musicNos) const;
    /// Starts fading the music out over five seconds of clock time; ignored unless music plays.
    void FadeOut() { FadeOut(FadeOutSpeed); }
    /// The same at `fadeSpeed` volume per second: a screen that fades out at that speed
    /// takes its music down to silence with it.
    void FadeOut(float fadeSpeed);
    /// Plays `soundEffect` once over whatever sounds, in any state.
    void PlaySoundEffect(SoundEffect soundEffect);

    /// The load's check: a clip entry (null for silence) for every sound effect.
    static std::vector<std::string> ObjectProblems(const AudioManager& manager);

private:
    static constexpr float FadeOutSpeed = 0.2f;
    static constexpr const char* MuteKey = "M";

    double AudioClock() const;

    Status _status = Status::Stop;
    float _fadeSpeed = FadeOutSpeed;
    std::vector<rt::ClipRef> _soundEffectAudioClips;
    std::vector<rt::ClipRef> _introAudioClips;
    std::vector<rt::ClipRef> _loopAudioClips;
    // The sources are components of the manager's own object, made at Init, so they live
    // exactly as long as the manager; the field visitor has no kind for them.
    rt::AudioSource* _soundEffectAudioSource = nullptr;
    rt::AudioSource* _introAudioSource = nullptr;
    rt::AudioSource* _loopAudioSource = nullptr;
};

std::span<const char* const> EnumNames(AudioManager::Status);
std::span<const char* const> EnumNames(AudioManager::SoundEffect);

}  // namespace game
