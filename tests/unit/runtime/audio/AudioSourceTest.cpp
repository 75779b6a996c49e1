/*
 * Tests AudioSource by pulling frames out of a Mixer and looking at the left channel; playback
 * moves on only as frames are mixed. The clips hold one constant level, so a mixed value is the
 * sum of what is sounding, each part scaled by its volume, and shows which sounds are on. The
 * first tests use a lone source, later ones put sources into a Scene to check removal, cloning and
 * the start after loading. The last one passes a field visitor over a source made by the registry.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestAudio.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace rt {
namespace {

using test::ConstantClip;
using test::MixLeft;

ClipRef Named(std::shared_ptr<const AudioClip> clip) {
    return {"clip", std::move(clip)};
}

class AudioSourceTest : public testing::Test {
protected:
    // The members are built before this body runs, so the scene is handed services while its mixer
    // is still unset. StartPlayOnLoad has to find the mixer through the scene later on.
    AudioSourceTest() { services.mixer = &mixer; }

    AudioSource& AddSource(SceneObject& object) {
        return object.AddComponent(std::make_unique<AudioSource>(&mixer));
    }

    // Declared first and so destroyed last, after the scene whose sources point to it.
    Mixer mixer;
    Services services;
    Scene scene{services};
};

TEST_F(AudioSourceTest, IsPlayingUntilTheClipHasBeenMixedToItsEnd) {
    AudioSource source(&mixer);
    source.SetClip(Named(ConstantClip(1000, 0.5f)));
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    // One frame short of the clip's end, so the source has to count as playing until the very last
    // frame is mixed.
    MixLeft(mixer, 999);
    EXPECT_TRUE(source.IsPlaying());
    MixLeft(mixer, 1);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayScheduled(mixer.ClockSeconds() + 1.0);
    EXPECT_TRUE(source.IsPlaying()) << "a start still ahead counts as playing";
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Runs past the start that was scheduled one second, or 48000 frames, ahead, so a Stop that
    // left it in place would be heard.
    EXPECT_THAT(MixLeft(mixer, 49000, 4096), testing::Each(0.0f));
}

TEST_F(AudioSourceTest, LoopTurnedOffEndsWithTheCycleUnderWay) {
    AudioSource source(&mixer);
    source.SetClip(Named(ConstantClip(100, 0.5f)));
    source.SetLoop(true);
    source.Play();
    // Two cycles of 100 frames and half of the third, which leaves 50 frames to play once looping
    // is off. The next 49 are still sound, then comes the last one and then silence.
    MixLeft(mixer, 250);
    source.SetLoop(false);
    const std::vector<float> rest = MixLeft(mixer, 49);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(rest, testing::Each(0.5f));
    EXPECT_EQ(MixLeft(mixer, 2), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndAppliesToThePlayingClipAndLaterOneShots) {
    AudioSource source(&mixer);
    source.SetClip(Named(ConstantClip(1000, 0.5f)));
    source.Play();
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.5f));
    source.SetVolume(-3.0f);
    EXPECT_EQ(source.Volume(), 0.0f);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.0f));
    source.SetVolume(0.5f);
    source.PlayOneShot(Named(ConstantClip(10, 0.5f)), 0.5f);
    // The clip gives 0.5 × 0.5 = 0.25. The one-shot is scaled by its own volume and the source's,
    // 0.5 × 0.5 × 0.5 = 0.125.
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.25f + 0.125f));
    source.SetVolume(2.0f);
    EXPECT_EQ(source.Volume(), 1.0f);
}

TEST_F(AudioSourceTest, SetClipStopsWhatWasPlaying) {
    AudioSource source(&mixer);
    source.SetClip(Named(ConstantClip(1000, 0.5f)));
    source.Play();
    MixLeft(mixer, 10);
    // The new clip has another level, so the mix after the next Play tells which of the two is
    // heard.
    source.SetClip(Named(ConstantClip(1000, 0.25f)));
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.0f));
    source.Play();
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.25f));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndOutliveAStop) {
    AudioSource source(&mixer);
    source.PlayOneShot(Named(ConstantClip(100, 0.25f)));
    source.PlayOneShot(Named(ConstantClip(100, 0.25f)));
    // Stop ends the source's clip but not its one-shots: both still sound, 0.25 + 0.25.
    source.Stop();
    EXPECT_THAT(MixLeft(mixer, 100), testing::Each(0.5f));
}

TEST_F(AudioSourceTest, RemovedObjectFallsSilent) {
    SceneObject& object = scene.CreateObject("Speaker");
    AudioSource& source = AddSource(object);
    source.SetClip(Named(ConstantClip(100, 0.25f)));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Named(ConstantClip(1000, 0.25f)));
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.5f));
    // Unlike Stop, removing the object must silence the one-shot along with the looping clip. The
    // silence is checked once RemovalStep has followed Destroy.
    scene.Destroy(object);
    scene.RemovalStep();
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.0f));
}

TEST_F(AudioSourceTest, CloneCopiesTheSettingsNotThePlayback) {
    SceneObject& object = scene.CreateObject("Speaker");
    AudioSource& source = AddSource(object);
    source.SetClip(Named(ConstantClip(1000, 0.25f)));
    source.SetVolume(0.5f);
    source.SetLoop(true);
    source.SetPlayOnLoad(true);
    // Started before the copy is made, so a clone that took over the playback would report that it
    // is playing.
    source.Play();

    SceneObject& copy = scene.Instantiate(object);
    AudioSource& cloned = *copy.GetComponent<AudioSource>();
    EXPECT_FALSE(cloned.IsPlaying());
    // Both sources share one clip object; its samples are not duplicated.
    EXPECT_EQ(cloned.Clip().clip, source.Clip().clip);
    EXPECT_EQ(cloned.Volume(), 0.5f);
    EXPECT_TRUE(cloned.Loop());
    EXPECT_TRUE(cloned.PlayOnLoad());
    EXPECT_EQ(cloned.AttachedMixer(), &mixer);

    // Playing, stopping and removing the clone must leave the original's sound alone, which is
    // still 0.25 × 0.5 = 0.125.
    cloned.Play();
    cloned.Stop();
    scene.Destroy(copy);
    scene.RemovalStep();
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.125f)) << "the original plays on";
}

TEST_F(AudioSourceTest, StartPlayOnLoadStartsActiveOnesMarkedToPlay) {
    const auto clip = Named(ConstantClip(100, 0.125f));
    AudioSource* sources[3];
    for (int i = 0; i < 3; ++i) {
        // Made without a mixer, so the one found on each source later must have come from
        // StartPlayOnLoad.
        auto source = std::make_unique<AudioSource>();
        source->SetClip(clip);
        // Only the middle source is left unmarked.
        source->SetPlayOnLoad(i != 1);
        sources[i] = &scene.CreateObject("Speaker").AddComponent(std::move(source));
    }
    SceneObject& parent = scene.CreateObject("Hidden");
    parent.SetActive(false);
    // The roots are in order of creation, so index 2 is the third speaker. Its own object stays
    // active and is switched off only through its parent.
    scene.Roots()[2]->SetParent(&parent);

    StartPlayOnLoad(scene);
    // Each source gets the mixer, even those that are not started, so they can be played later.
    for (AudioSource* source : sources) EXPECT_EQ(source->AttachedMixer(), &mixer);
    EXPECT_TRUE(sources[0]->IsPlaying());
    EXPECT_FALSE(sources[1]->IsPlaying());
    EXPECT_FALSE(sources[2]->IsPlaying()) << "its object is inactive";
    // One sound at 0.125; a second source started by mistake would double it.
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.125f));
}

TEST_F(AudioSourceTest, WithoutAMixerItKeepsItsSettingsAndStaysSilent) {
    AudioSource source;
    source.SetClip(Named(ConstantClip(100, 0.5f)));
    // Without a mixer, playing does nothing, but the settings must still be stored.
    source.Play();
    source.PlayOneShot(source.Clip());
    source.SetVolume(0.5f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(source.Volume(), 0.5f);
}

/// Names the fields a pass sees and sets the volume it meets.
class FieldNames final : public FieldVisitorBase {
public:
    std::vector<std::string> names;
    float volume = 0.0f;

    // Overrides the float case only, so the volume is the field this pass writes to.
    void Value(float& value) override { value = volume; }

protected:
    bool EnterField(std::string_view name) override {
        // Stores a copy, since a string_view does not own its text.
        names.emplace_back(name);
        return true;
    }
};

TEST(AudioSourceFields, AreTheDataNamesAndTheVolumeReadIsClamped) {
    Registry registry;
    RegisterAudioComponents(registry);
    const ComponentClass* kind = registry.FindComponent("AudioSource");
    ASSERT_NE(kind, nullptr);
    const std::unique_ptr<Component> component = kind->create();
    EXPECT_STREQ(component->Kind(), "AudioSource");

    FieldNames pass;
    // Above the allowed maximum, so the clamping has something to do.
    pass.volume = 4.0f;
    component->VisitFields(pass);
    // These names and their order are part of the data format: renaming a field here would break
    // files that use the old name.
    EXPECT_THAT(pass.names, testing::ElementsAre("clip", "volume", "loop", "playOnLoad"));
    // A volume written by a visitor is held to the same limit of 1 as one given to SetVolume.
    EXPECT_EQ(static_cast<AudioSource&>(*component).Volume(), 1.0f);
}

}  // namespace
}  // namespace rt
