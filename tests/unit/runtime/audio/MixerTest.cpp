/*
 * Exercises `Mixer` by sending it commands and comparing the floats it then mixes with values
 * worked out by hand. `MixLeft` mixes a number of frames in blocks and so also moves the clock,
 * which several tests use to reach a given frame before the next command. Constant clips show
 * which voices are summed, while ramp clips differ from frame to frame and so show the exact
 * position in a clip. The later tests cover samples that arrive late, their release, and commands
 * sent while another thread mixes.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TestAudio.h"
#include "runtime/audio/Mixer.h"

namespace rt {
namespace {

using test::ConstantClip;
using test::MixLeft;
using test::RampClip;
using test::RampValue;

TEST(Mixer, OneShotsInTheSameFrameBothSoundInFull) {
    Mixer mixer;
    mixer.PlayOneShot(ConstantClip(100, 0.25f), 1.0f);
    mixer.PlayOneShot(ConstantClip(300, 0.125f), 1.0f);
    const std::vector<float> out = MixLeft(mixer, 400, 64);
    for (std::size_t k = 0; k < 400; ++k) {
        // 0.25 + 0.125 = 0.375 while both play. The ends at 100 and 300 fall inside blocks of 64,
        // so a voice must be able to stop mid-block.
        const float expected = k < 100 ? 0.375f : k < 300 ? 0.125f : 0.0f;
        ASSERT_FLOAT_EQ(out[k], expected) << "frame " << k;
    }
}

TEST(Mixer, ScheduledStartLandsOnItsExactFrameInsideAMixCall) {
    Mixer mixer;
    // Puts the clock at 1000, so the start at 1234 falls 34 frames into the third block of 100.
    MixLeft(mixer, 1000);
    const VoiceId voice = mixer.NewVoice();
    mixer.Start(voice, RampClip(50), 1234, 1.0f, false);
    const std::vector<float> out = MixLeft(mixer, 400, 100);
    for (std::size_t k = 0; k < 400; ++k) {
        const std::size_t frame = 1000 + k;
        const float expected = frame >= 1234 && frame < 1284 ? RampValue(frame - 1234) : 0.0f;
        ASSERT_FLOAT_EQ(out[k], expected) << "clock frame " << frame;
    }
}

TEST(Mixer, StartInThePastBeginsAtOnceFromTheClipStart) {
    Mixer mixer;
    MixLeft(mixer, 500);
    // The start is 400 frames late; skipping the missed part would leave nothing of a 10-frame
    // clip.
    mixer.Start(mixer.NewVoice(), RampClip(10), 100, 1.0f, false);
    const std::vector<float> out = MixLeft(mixer, 12);
    EXPECT_FLOAT_EQ(out[0], RampValue(0));
    EXPECT_FLOAT_EQ(out[9], RampValue(9));
    EXPECT_FLOAT_EQ(out[10], 0.0f);
}

TEST(Mixer, LoopingVoiceWrapsWithoutGapAcrossCalls) {
    Mixer mixer;
    mixer.Start(mixer.NewVoice(), RampClip(7), 0, 1.0f, true);
    // Blocks of 5 against a clip of 7 put the wrap inside a block: the second one holds clip
    // frames 5, 6, 0, 1, 2.
    const std::vector<float> out = MixLeft(mixer, 100, 5);
    for (std::size_t k = 0; k < out.size(); ++k) {
        ASSERT_FLOAT_EQ(out[k], RampValue(k % 7)) << "frame " << k;
    }
}

TEST(Mixer, MonoSoundsOnBothSidesAndStereoKeepsItsSides) {
    Mixer mixer;
    std::vector<float> ramp(7);
    for (std::size_t k = 0; k < ramp.size(); ++k) ramp[k] = RampValue(k);
    const auto mono =
        std::make_shared<const AudioClip>(AudioClip::FromSamples(ramp, 1, AudioClip::SampleRate));
    const auto stereo = std::make_shared<const AudioClip>(std::vector<float>{0.25f, -0.125f});
    mixer.Start(mixer.NewVoice(), mono, 3, 0.5f, true);
    mixer.Start(mixer.NewVoice(), stereo, 0, 1.0f, true);
    std::vector<float> out(40 * 2);
    // Calls `Mix` directly, as `MixLeft` expects both channels to agree. Samples and gains are
    // binary fractions, so the sums are exact and can be compared with `ASSERT_EQ`.
    for (std::size_t at = 0; at < 40; at += 8) mixer.Mix(out.data() + at * 2, 8);
    for (std::size_t k = 0; k < 40; ++k) {
        const float music = k >= 3 ? 0.5f * RampValue((k - 3) % 7) : 0.0f;
        ASSERT_EQ(out[2 * k], 0.25f + music) << "frame " << k;
        ASSERT_EQ(out[2 * k + 1], -0.125f + music) << "frame " << k;
    }
}

TEST(Mixer, LoopTurnedOffPlaysToTheEndOfTheClip) {
    Mixer mixer;
    const VoiceId voice = mixer.NewVoice();
    mixer.Start(voice, RampClip(10), 0, 1.0f, true);
    // Leaves the voice at clip frame 3 of its second pass (13 - 10), so clip frames 3 to 9 fill
    // out[0] to out[6] and silence follows.
    MixLeft(mixer, 13);
    mixer.SetLoop(voice, false);
    const std::vector<float> out = MixLeft(mixer, 10);
    EXPECT_FLOAT_EQ(out[6], RampValue(9));
    EXPECT_THAT(std::vector<float>(out.begin() + 7, out.end()), testing::Each(0.0f));
}

TEST(Mixer, VolumeStopAndRestartApplyAtTheNextMix) {
    Mixer mixer;
    const VoiceId voice = mixer.NewVoice();
    // The output is the clip's value times the volume: 0.5 * 0.5 = 0.25, then 0.5 * 1.0 after the
    // change.
    mixer.Start(voice, ConstantClip(1000, 0.5f), 0, 0.5f, false);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.25f));
    mixer.SetVolume(voice, 1.0f);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.5f));
    mixer.Stop(voice);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.0f));
    // The same voice starts over from the clip's first frame.
    mixer.Start(voice, RampClip(5), 0, 1.0f, false);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], RampValue(0));
}

TEST(Mixer, AGroupsVolumeScalesItsVoicesOnlyFromTheNextMix) {
    Mixer mixer;
    mixer.Start(mixer.NewVoice(), ConstantClip(400, 0.5f), 0, 1.0f, true, MixGroup::Music);
    mixer.PlayOneShot(ConstantClip(400, 0.25f), 1.0f, 0, MixGroup::Effects);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.75f);
    mixer.SetGroupVolume(MixGroup::Music, 0.2f);
    mixer.SetGroupVolume(MixGroup::Effects, 2.0f);  // held to full
    // Music gives 0.5 * 0.2 = 0.1. Effects stays at 0.25, where a volume of 2 not held to full
    // would give 0.5.
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.1f + 0.25f);
    mixer.SetGroupVolume(MixGroup::Music, 0.0f);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.25f);
    // A voice started later in a quiet group is quiet too.
    mixer.PlayOneShot(ConstantClip(400, 0.5f), 1.0f, 0, MixGroup::Music);
    EXPECT_FLOAT_EQ(MixLeft(mixer, 1)[0], 0.25f);
}

TEST(Mixer, StopSilencesAVoiceStillWaitingForItsStart) {
    Mixer mixer;
    const VoiceId voice = mixer.NewVoice();
    mixer.Start(voice, ConstantClip(10, 0.5f), 100, 1.0f, false);
    MixLeft(mixer, 50);
    mixer.Stop(voice);
    // Covers clock frames 50 to 149, including 100 to 109, where the voice would have sounded.
    EXPECT_THAT(MixLeft(mixer, 100), testing::Each(0.0f));
}

TEST(Mixer, StopOneShotsSilencesOnlyThatOwnersOneShots) {
    Mixer mixer;
    // The third argument is the owner that `StopOneShots` matches against.
    mixer.PlayOneShot(ConstantClip(100, 0.25f), 1.0f, 7);
    mixer.PlayOneShot(ConstantClip(100, 0.125f), 1.0f, 8);
    MixLeft(mixer, 10);
    mixer.StopOneShots(7);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.125f));
}

TEST(Mixer, APileOfLoudVoicesStaysUnderTheLimitersCeiling) {
    Mixer mixer;
    mixer.PlayOneShot(ConstantClip(4, 0.75f), 1.0f);
    mixer.PlayOneShot(ConstantClip(4, 0.75f), 1.0f);
    mixer.PlayOneShot(ConstantClip(8, -0.75f), 2.0f);
    const std::vector<float> out = MixLeft(mixer, 8);
    EXPECT_THAT(out, testing::Each(testing::AllOf(testing::Ge(-PeakLimiter::Ceiling),
                                                  testing::Le(PeakLimiter::Ceiling))));
    // 0.75 + 0.75 - 0.75 * 2 = 0, which also shows that a one-shot's volume may exceed 1. From
    // frame 4 only the -1.5 is left, and the limiter holds it at the ceiling.
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[4], -PeakLimiter::Ceiling) << "brought down at once, not clipped";
}

TEST(Mixer, FullMixerReplacesTheOldestOneShotButNeverAKeyedVoice) {
    // Room for two voices. The second one-shot replaces the first, giving 0.5 + 0.125 = 0.625.
    Mixer mixer(2);
    mixer.Start(mixer.NewVoice(), ConstantClip(100, 0.5f), 0, 1.0f, false);
    mixer.PlayOneShot(ConstantClip(100, 0.25f), 1.0f);
    mixer.PlayOneShot(ConstantClip(100, 0.125f), 1.0f);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.625f));
    // A keyed voice takes the place of the remaining one-shot: 0.5 + 0.25 = 0.75.
    mixer.Start(mixer.NewVoice(), ConstantClip(100, 0.25f), 0, 1.0f, false);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.75f));
    // Both places now hold keyed voices, so the new one is dropped and the sum stays.
    mixer.Start(mixer.NewVoice(), ConstantClip(100, 0.125f), 0, 1.0f, false);
    EXPECT_THAT(MixLeft(mixer, 10), testing::Each(0.75f));
}

TEST(Mixer, ClockCountsFramesMixed) {
    Mixer mixer;
    std::vector<float> buffer(2 * 24000);
    mixer.Mix(buffer.data(), 24000);
    mixer.Mix(buffer.data(), 7);
    EXPECT_EQ(mixer.ClockFrames(), 24007);
    EXPECT_DOUBLE_EQ(mixer.ClockSeconds(), 24007.0 / 48000.0);
    // A tenth of a second is 4800 frames; rounding in the sum of doubles must not cost a frame.
    EXPECT_EQ(Mixer::ToFrame(mixer.ClockSeconds() + 0.1), 24007 + 4800);
}

TEST(Mixer, SkippingMovesVoicesAndClockOnExactlyAsMixingDoes) {
    // Two mixers with the same voices: a loop waiting for its start, a one-shot that ends
    // while skipped, a loop that wraps. One mixes, the other skips; afterwards both sound
    // the same, frame for frame.
    Mixer mixed;
    Mixer skipped;
    for (Mixer* mixer : {&mixed, &skipped}) {
        mixer->Start(mixer->NewVoice(), RampClip(13), 40, 1.0f, true);
        mixer->Start(mixer->NewVoice(), RampClip(5), 0, 0.5f, true);
        mixer->PlayOneShot(ConstantClip(90, 0.125f), 1.0f);
    }
    MixLeft(mixed, 101, 17);
    // Four skips of 17 and one of 33 make the same 101 frames. The one-shot ends at 90, inside the
    // last skip, and the 13-frame loop then stands at (101 - 40) % 13 = 9.
    for (int i = 0; i < 5; ++i) skipped.Skip(i == 4 ? 33 : 17);
    EXPECT_EQ(skipped.ClockFrames(), mixed.ClockFrames());
    EXPECT_EQ(MixLeft(skipped, 60), MixLeft(mixed, 60));
}

TEST(Mixer, SamplesStillBeingDecodedAreSilenceAndTheVoiceKeepsItsTime) {
    test::LateRamp late(100);
    Mixer mixer;
    mixer.Start(mixer.NewVoice(), late.clip, 0, 1.0f, false);
    EXPECT_EQ(late.asked, 1);  // starting a clip asks for its samples
    EXPECT_THAT(MixLeft(mixer, 30), testing::Each(0.0f));
    // Frames 0 to 59 are ready when the clock is at 30, so the voice goes on at clip frame 30
    // instead of starting over, and falls silent again at 60.
    late.Deliver(60);
    const std::vector<float> out = MixLeft(mixer, 40, 7);
    for (std::size_t k = 0; k < out.size(); ++k) {
        const std::size_t frame = 30 + k;
        ASSERT_FLOAT_EQ(out[k], frame < 60 ? RampValue(frame) : 0.0f) << "frame " << frame;
    }
}

TEST(Mixer, RecordingWaitsForTheDecoderAndHearsEverySample) {
    // Short enough that the ramp stays under the limiter's ceiling.
    constexpr std::size_t Frames = 900;
    test::LateRamp late(Frames);
    Mixer mixer;
    mixer.PlayOneShot(late.clip, 1.0f);
    std::thread decoder([&late] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Steps of 180 do not line up with the recorder's blocks of 64, so the end of what is
        // ready can fall inside a block.
        for (std::size_t frames = 180; frames <= Frames; frames += 180) late.Deliver(frames);
    });
    std::vector<float> out(2 * Frames);
    for (std::size_t at = 0; at < Frames; at += 64) {
        mixer.Record(out.data() + 2 * at, std::min<std::size_t>(64, Frames - at));
    }
    // Joined before the assertions: a failing `ASSERT` returns, and destroying a thread that is
    // still joinable ends the program.
    decoder.join();
    for (std::size_t k = 0; k < Frames; ++k) ASSERT_FLOAT_EQ(out[2 * k], RampValue(k)) << k;
}

TEST(Mixer, ReleasedSamplesGoOnlyOnceNoVoiceCanReadThemAndComeBackWhenPlayedAgain) {
    test::LateRamp late(100);
    Mixer mixer;
    const VoiceId voice = mixer.NewVoice();
    mixer.Start(voice, late.clip, 0, 1.0f, true);
    late.Deliver(50);
    // `Release` only asks; `ReleaseDue` frees the samples once nothing stands in the way, so each
    // check tries again.
    const auto released = [&] {
        mixer.ReleaseDue();
        return late.clip->ReadyFrames() == 0;
    };

    mixer.Release(late.clip);
    MixLeft(mixer, 10);
    EXPECT_FALSE(released()) << "its voice plays it";
    mixer.Start(voice, RampClip(10), 0, 1.0f, true);
    EXPECT_FALSE(released()) << "the output has not applied the voice's new clip";
    MixLeft(mixer, 10);
    EXPECT_FALSE(released()) << "its samples are still coming";
    // The last obstacle: the voice has been given another clip, the output has applied that, and
    // now no more samples are to come.
    late.held->Finish();
    EXPECT_TRUE(released());

    // Played again, it is asked for its samples again, and then a start withdraws a request.
    mixer.Release(late.clip);
    mixer.Start(voice, late.clip, 0, 1.0f, true);
    EXPECT_EQ(late.asked, 2);
    late.Deliver(100);
    late.held->Finish();
    mixer.Stop(voice);
    MixLeft(mixer, 10);
    EXPECT_FALSE(released()) << "started after the request";

    // Nor do a one-shot's samples go: when it ends is the output's to know.
    test::LateRamp shot(100);
    mixer.PlayOneShot(shot.clip, 1.0f);
    shot.held->Finish();
    MixLeft(mixer, 10);
    mixer.Release(shot.clip);
    mixer.ReleaseDue();
    EXPECT_EQ(shot.clip->ReadyFrames(), 100u);
}

TEST(Mixer, CommandsFromTheFrameThreadMeetAMixingThread) {
    // Run under the thread sanitizer to see races; here it checks that every one-shot sent
    // while another thread mixes is heard exactly once.
    Mixer mixer(8);
    // One frame of 1/1024: one-shots that land on the same frame add up, and the sum times 1024 is
    // their number.
    const auto clip = ConstantClip(1, 1.0f / 1024.0f);
    std::atomic<bool> done{false};
    std::atomic<int> heard{0};
    std::thread audio([&] {
        std::vector<float> buffer(2 * 64);
        for (bool last = false; !last;) {
            // Read before mixing, so that one more `Mix` runs after the last send. Read
            // afterwards, a late one-shot could go unheard.
            last = done.load();
            mixer.Mix(buffer.data(), 64);
            for (std::size_t k = 0; k < 64; ++k) {
                heard += static_cast<int>(std::lround(buffer[2 * k] * 1024.0f));
            }
        }
    });
    constexpr int Sent = 2000;
    std::int64_t lastClock = 0;
    for (int i = 0; i < Sent; ++i) {
        mixer.PlayOneShot(clip, 1.0f);
        // Spread the sends over mix calls so that no call holds more than eight.
        while (mixer.ClockFrames() == lastClock) std::this_thread::yield();
        lastClock = mixer.ClockFrames();
    }
    done = true;
    audio.join();
    EXPECT_EQ(heard.load(), Sent);
}

}  // namespace
}  // namespace rt
