/*
 * Drives a live AudioManager in a scene built in code and checks it from both ends: its status and
 * logged events, and the samples the mixer puts out. The fixture fills the clip arrays with
 * constant levels, so the value of a mixed sample tells which clips are sounding. Two clocks run
 * apart: Frame() moves game time, which fades follow, while Mix() moves audio time, which clips
 * follow. Several expectations rest on one having advanced without the other.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ScreensFixture.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "screens/AudioManager.h"

namespace screenstest {
namespace {

using game::AudioManager;
using Json = nlohmann::ordered_json;

class AudioManagerTest : public ScreensFixture {
protected:
    AudioManagerTest() {
        rt::SceneObject& object = scene.CreateObject("AudioManager");
        manager = &object.AddBehaviour<AudioManager>();
        std::vector<rt::ClipRef> effects;
        // Effect i lasts 0.01 * (i + 1) s at level 0.01 * (i + 1), so both length and loudness
        // identify it: index 2 gives 0.03 for 1440 frames at 48000 a second.
        for (int i = 0; i < 9; ++i)
            effects.push_back(ConstantClip(0.01 * (i + 1), 0.01f * (i + 1)));
        // Music 0 has a 3.2 s intro; music 1 has none.
        ClipFieldWriter(
            *manager, {{"_soundEffectAudioClips", effects},
                       {"_introAudioClips", {ConstantClip(3.2, 0.25f), {}}},
                       {"_loopAudioClips", {ConstantClip(1.0, 0.5f), ConstantClip(0.5, 0.125f)}}});
        // The sources exist before the first frame. A component of another type would leave a null
        // entry, which the first test rules out along with a count other than three.
        for (const auto& component : object.Components()) {
            sources.push_back(dynamic_cast<rt::AudioSource*>(component.get()));
        }
        Frame();
        // Drops whatever the first frame logged, so a test sees just the events of its own calls.
        services.events.TakeAll();
    }

    std::string Status() { return EnumField(*manager, "_status"); }
    rt::AudioSource& Intro() { return *sources.at(1); }
    rt::AudioSource& Loop() { return *sources.at(2); }

    /// Plays music 0 and fades it out to the end at 0.1 s frames.
    void PlayAndFadeOutCompletely() {
        manager->Play(0);
        // At 0.2 of volume a second, each 0.1 s frame takes off 0.02, so the fade needs about 50
        // frames. No audio is mixed meanwhile, which leaves the intro at its first sample.
        manager->FadeOut();
        while (Status() == "FadeOut") Frame(0.1);
        services.events.TakeAll();
    }

    AudioManager* manager = nullptr;
    std::vector<rt::AudioSource*> sources;
};

TEST_F(AudioManagerTest, InitMakesThreeSilentSourcesAndTakesOverTheInstance) {
    ASSERT_EQ(sources.size(), 3u);
    const bool loops[] = {false, false, true};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_NE(sources[i], nullptr);
        EXPECT_EQ(sources[i]->Loop(), loops[i]) << i;
        EXPECT_FALSE(sources[i]->PlayOnLoad()) << i;
        EXPECT_FALSE(sources[i]->IsPlaying()) << i;
        EXPECT_EQ(sources[i]->AttachedMixer(), &mixer) << i;
    }
    EXPECT_EQ(AudioManager::Instance(services), manager);
    EXPECT_EQ(Status(), "Stop");

    auto& later = scene.CreateObject("Later").AddBehaviour<AudioManager>();
    EXPECT_EQ(AudioManager::Instance(services), &later);
    // The newest manager holds the instance, and its removal leaves none: the first manager,
    // though still alive, does not get it back. Frame() runs the removal step before the instance
    // is read again.
    scene.Destroy(later.Object());
    Frame();
    EXPECT_EQ(AudioManager::Instance(services), nullptr);
}

TEST_F(AudioManagerTest, LoopFollowsTheIntroOnTheExactAudioFrame) {
    // Moves the output to an odd position first, so a loop timed from audio frame 0 instead of
    // from the moment of Play() would miss the join.
    Mix(1234);
    manager->Play(0);
    EXPECT_EQ(Status(), "Play");
    EXPECT_EQ(services.events.TakeAll(),
              (std::vector<Json>{{{"type", "music"}, {"op", "play"}, {"no", 0}}}));
    const std::size_t introFrames = 153600;  // 3.2 s
    const std::vector<float> out = Mix(introFrames + 1000);
    EXPECT_EQ(out.front(), 0.25f);
    EXPECT_EQ(out[introFrames - 1], 0.25f);
    EXPECT_EQ(out[introFrames], 0.5f);
    // Exact counts rule out a gap, which would mix to 0, and an overlap, which would add up to
    // 0.75. Both levels are powers of two, so comparing floats for equality works.
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.25f), static_cast<long>(introFrames));
    EXPECT_EQ(std::count(out.begin(), out.end(), 0.5f), 1000);
}

TEST_F(AudioManagerTest, MusicWithoutIntroStartsItsLoopAtOnceAndLeavesTheIntroSource) {
    PlayAndFadeOutCompletely();
    manager->Play(1);
    EXPECT_EQ(Loop().Clip().name, ConstantClip(0.5, 0.125f).name);
    EXPECT_EQ(Intro().Clip().name, ConstantClip(3.2, 0.25f).name);
    EXPECT_EQ(Loop().Volume(), 1.0f);
    EXPECT_EQ(Intro().Volume(), 1.0f);
    const std::vector<float> out = Mix(48000);
    // The intro source runs on from the earlier music; the loop clip sounds at once over it.
    EXPECT_EQ(out.front(), 0.25f + 0.125f);
}

TEST_F(AudioManagerTest, RequestsOutsideTheirStateAreLost) {
    // A lost request must leave no event either: of the three calls each to Play() and FadeOut()
    // in this test, the list at the end holds one of each.
    manager->FadeOut();
    EXPECT_EQ(Status(), "Stop");
    manager->Play(0);
    manager->Play(1);
    EXPECT_EQ(Loop().Clip().name, ConstantClip(1.0, 0.5f).name);
    manager->FadeOut();
    manager->FadeOut();
    EXPECT_EQ(Status(), "FadeOut");
    Frame(0.1);
    manager->Play(1);
    EXPECT_EQ(Status(), "FadeOut");
    EXPECT_EQ(Loop().Clip().name, ConstantClip(1.0, 0.5f).name);
    EXPECT_EQ(services.events.TakeAll(),
              (std::vector<Json>{{{"type", "music"}, {"op", "play"}, {"no", 0}},
                                 {{"type", "music"}, {"op", "fadeOut"}}}));
}

TEST_F(AudioManagerTest, FadeAtFiftyFramesASecondStopsAfterFiveSecondsOrAtItsOwnSpeed) {
    struct Fade {
        const char* what;
        float speed;  // volume per second; 0 for the five-second fade
        int frames;
    };
    // At 0.02 s a frame the default fade takes off 0.004 each time, giving 250 frames, and the
    // one-second fade takes off 0.02, giving 50. The second round also shows that a finished fade
    // lets Play() start again.
    for (const Fade& fade :
         {Fade{"the five-second fade", 0.0f, 250}, Fade{"a screen's one-second fade", 1.0f, 50}}) {
        SCOPED_TRACE(fade.what);
        manager->Play(0);
        if (fade.speed > 0.0f) {
            manager->FadeOut(fade.speed);
        } else {
            manager->FadeOut();
        }
        int frames = 0;
        // The cap of 1000 frames turns a fade that never ends into a failure instead of a hang.
        while (Status() == "FadeOut" && frames < 1000) {
            Frame(0.02);
            ++frames;
            if (Status() == "FadeOut") {
                EXPECT_GT(Intro().Volume(), 0.0f) << frames;
            }
        }
        // One frame of slack covers the rounding that builds up over repeated float subtraction.
        EXPECT_NEAR(frames, fade.frames, 1);
        EXPECT_EQ(Status(), "Stop");
        EXPECT_EQ(Intro().Volume(), 0.0f);
        EXPECT_EQ(Loop().Volume(), 0.0f);
        // Reaching "Stop" silences the sources by volume alone; the loop source keeps running, and
        // so keeps its clip in use.
        EXPECT_TRUE(Loop().IsPlaying());
    }
    manager->Play(1);
    EXPECT_EQ(Status(), "Play");
}

TEST_F(AudioManagerTest, FrozenClockHoldsAFade) {
    manager->Play(0);
    manager->FadeOut();
    Frame(0.1);
    // The first frame took the volume from 1 to 0.98. With the scale at 0, the next hundred frames
    // carry no game time, so neither volume nor status may move.
    timeScale = 0.0f;
    for (int i = 0; i < 100; ++i) Frame(0.1);
    EXPECT_FLOAT_EQ(Intro().Volume(), 0.98f);
    EXPECT_FLOAT_EQ(Loop().Volume(), 0.98f);
    EXPECT_EQ(Status(), "FadeOut");
}

TEST_F(AudioManagerTest, EffectsInOneFrameBothPlayInFull) {
    manager->PlaySoundEffect(AudioManager::SoundEffect::Shot);
    manager->PlaySoundEffect(AudioManager::SoundEffect::Explosion);
    EXPECT_EQ(services.events.TakeAll(),
              (std::vector<Json>{{{"type", "sound"}, {"effect", "Shot"}},
                                 {{"type", "sound"}, {"effect", "Explosion"}}}));
    const std::vector<float> out = Mix(2000);
    // Shot: 0.01 for 480 frames; Explosion: 0.03 for 1440 frames, each kept in 16 bits.
    constexpr float Step = 1.0f / 32768.0f;
    // 0.01 + 0.03 while both sound, then 0.03 alone from frame 480, where Shot ends. The tolerance
    // is one 16-bit step.
    EXPECT_NEAR(out[0], 0.04f, Step);
    EXPECT_NEAR(out[479], 0.04f, Step);
    EXPECT_NEAR(out[480], 0.03f, Step);
    EXPECT_NEAR(out[1439], 0.03f, Step);
    EXPECT_EQ(out[1440], 0.0f);
}

TEST_F(AudioManagerTest, PrepareAsksForThePiecesSamplesAndLetsTheOthersGoOnceUnheard) {
    // Clips whose samples come once asked for, as the clip library's music does.
    std::vector<std::string> asked;
    const auto later = [&asked](const char* name) {
        return rt::ClipRef{name, rt::AudioClip::Later(480, 1, [&asked, name](auto clip) {
                               asked.push_back(name);
                               clip->Finish();
                           })};
    };
    ClipFieldWriter(*manager, {{"_introAudioClips", {later("intro0"), {}}},
                               {"_loopAudioClips", {later("loop0"), later("loop1")}}});
    // Keeps its own position in `asked`, so each call returns the names added since the call
    // before.
    auto askedSince = [&asked, from = std::size_t{0}]() mutable {
        std::vector<std::string> since(asked.begin() + static_cast<std::ptrdiff_t>(from),
                                       asked.end());
        from = asked.size();
        return since;
    };

    manager->Prepare({1});
    EXPECT_EQ(askedSince(), (std::vector<std::string>{"loop1"}));
    // There are two pieces, so 2 and -1 match none and are skipped. Leaving 1 out lets its samples
    // go, and the repeated request for 0 asks for nothing new.
    manager->Prepare({0, 2, -1});
    manager->Prepare({0});
    EXPECT_EQ(askedSince(), (std::vector<std::string>{"intro0", "loop0"}));
    EXPECT_EQ(Status(), "Stop");
    EXPECT_TRUE(services.events.TakeAll().empty());

    // Music 1 was let go, so asking again decodes it again; music 0 was kept.
    manager->Prepare({1, 0});
    EXPECT_EQ(askedSince(), (std::vector<std::string>{"loop1"}));

    // A piece playing keeps its samples, faded out or not, until its voice moves on to
    // another and the output has heard of it.
    const auto letGoOfOne = [this] {
        manager->Prepare({0});
        mixer.ReleaseDue();
        Mix(480);
        mixer.ReleaseDue();
    };
    manager->Play(1);
    manager->FadeOut();
    while (Status() == "FadeOut") Frame(0.1);
    letGoOfOne();
    manager->Prepare({1});
    EXPECT_TRUE(askedSince().empty()) << "music 1 is still on the loop source";
    // Music 0, which that let go, is asked for again as it starts.
    manager->Play(0);
    EXPECT_EQ(askedSince(), (std::vector<std::string>{"intro0", "loop0"}));
    manager->Prepare({0});
    // Nothing has been mixed since Play(0), so this release must not free music 1 yet, although
    // its source has already moved on.
    mixer.ReleaseDue();
    manager->Prepare({1});
    EXPECT_TRUE(askedSince().empty()) << "the output has not heard that music 0 replaced it";
    letGoOfOne();
    manager->Prepare({1});
    EXPECT_EQ(askedSince(), (std::vector<std::string>{"loop1"}));
}

}  // namespace
}  // namespace screenstest
