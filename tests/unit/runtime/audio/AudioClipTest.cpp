/*
 * Tests AudioClip, which keeps sound as sixteen-bit samples in one or two channels and converts
 * other rates to its own. Samples given at once are checked for refused formats, resampled length,
 * channel layout and rounding, with expected values that can be worked out by hand. Clips made
 * later know their length from the start, ask for their samples when prepared and receive them in
 * parts, possibly from another thread. Readers may then use only the frames that are ready, or
 * wait for more.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <thread>

#include "TestAudio.h"
#include "runtime/audio/AudioClip.h"

namespace rt {
namespace {

TEST(AudioClip, RejectsChannelCountsAndRatesItCannotTake) {
    // A rate of 1 Hz would make the twelve samples below a clip of half a million.
    const std::vector<float> samples(12, 0.0f);
    // The rates 7999 and 192001 lie one step outside the accepted range; both of its ends, 8000
    // and 192000, are accepted below.
    const struct {
        int channels;
        int rate;
    } refused[] = {{3, 48000}, {0, 48000}, {2, 0}, {1, 1}, {1, 7999}, {2, 192001}, {1, -8000}};
    for (const auto& format : refused) {
        EXPECT_THROW(AudioClip::FromSamples(samples, format.channels, format.rate),
                     std::runtime_error)
            << format.channels << " channels at " << format.rate;
    }
    // Twelve mono frames at 8000 become 12 × 48000 / 8000 = 72. As stereo the samples are six
    // frames, and 6 × 48000 / 192000 = 1.5 comes out as 2.
    EXPECT_EQ(AudioClip::FromSamples(samples, 1, 8000).Frames(), 72u);
    EXPECT_EQ(AudioClip::FromSamples(samples, 2, 192000).Frames(), 2u);
}

TEST(AudioClip, AClipMadeLaterKnowsItsLengthAndIsAskedForItsSamplesOnce) {
    // The length is known before any sample exists: 4800 frames at 48000 a second are 0.1 seconds.
    test::LateRamp late(4800);
    const AudioClip& clip = *late.clip;
    EXPECT_EQ(clip.Frames(), 4800u);
    EXPECT_DOUBLE_EQ(clip.Length(), 0.1);
    EXPECT_EQ(clip.Channels(), 1);
    EXPECT_EQ(clip.ReadyFrames(), 0u);
    EXPECT_TRUE(clip.Pcm().empty());
    EXPECT_EQ(late.asked, 0);

    AudioClip::Prepare(late.clip);
    AudioClip::Prepare(late.clip);
    EXPECT_EQ(late.asked, 1);
    // Only the delivered part is visible, so Pcm holds 100 samples although the clip is 4800
    // frames long.
    late.Deliver(100);
    EXPECT_EQ(clip.ReadyFrames(), 100u);
    ASSERT_EQ(clip.Pcm().size(), 100u);
    EXPECT_EQ(clip.Frame(99).left, test::RampValue(99));
    // Done before every sample came: the rest is silence.
    late.held->Finish();
    EXPECT_EQ(clip.ReadyFrames(), 4800u);
    EXPECT_EQ(clip.Frame(99).left, test::RampValue(99));
    EXPECT_EQ(clip.Frame(100).left, 0.0f);
    EXPECT_EQ(clip.Frame(4799).left, 0.0f);
}

TEST(AudioClip, AwaitingFramesWaitsForTheDeliveringThread) {
    test::LateRamp late(1000);
    AudioClip::Prepare(late.clip);
    std::thread decoder([&late] {
        // Each call passes the running total, not the size of the new part.
        for (std::size_t frames = 100; frames <= 1000; frames += 100) late.Deliver(frames);
    });
    late.clip->AwaitFrames(700);
    // At least 700, not exactly, because the other thread may already have delivered more.
    EXPECT_GE(late.clip->ReadyFrames(), 700u);
    late.clip->AwaitFrames(5000);  // at most the whole clip
    EXPECT_EQ(late.clip->ReadyFrames(), 1000u);
    // The thread uses late by reference, so it has to end before late goes out of scope.
    decoder.join();
    // A clip that has its samples never waits.
    test::RampClip(3)->AwaitFrames(3);
}

TEST(AudioClip, UpsamplesAndDownsamplesToTheSameDuration) {
    for (const int rate : {8000, 22050, 44100, 96000}) {
        for (const int channels : {1, 2}) {
            // A tenth of a second at any of these rates, for example 2205 frames at 22050, must
            // give 4800 frames. With a constant 0.5, a resampler that faded or overran at either
            // end would show up as another value.
            const std::vector<float> tenth(static_cast<std::size_t>(rate / 10 * channels), 0.5f);
            const AudioClip clip = AudioClip::FromSamples(tenth, channels, rate);
            EXPECT_EQ(clip.Channels(), channels) << rate;
            EXPECT_EQ(clip.Frames(), 4800u) << rate;
            EXPECT_THAT(test::StereoOf(clip), testing::Each(0.5f)) << rate;
        }
    }
}

TEST(AudioClip, KeepsTheSourceChannelsAndPlaysMonoOnBothSides) {
    const std::vector<float> mono{0.25f, -0.5f, 0.75f};
    const AudioClip one = AudioClip::FromSamples(mono, 1, AudioClip::SampleRate);
    EXPECT_EQ(one.Channels(), 1);
    EXPECT_EQ(one.Pcm().size(), 3u);
    EXPECT_THAT(test::StereoOf(one),
                testing::ElementsAre(0.25f, 0.25f, -0.5f, -0.5f, 0.75f, 0.75f));

    // Five samples make two whole stereo frames; the odd 0.125 at the end is dropped.
    const std::vector<float> stereo{0.25f, -0.5f, 0.75f, 0.0f, 0.125f};
    const AudioClip two(stereo);
    EXPECT_EQ(two.Channels(), 2);
    EXPECT_EQ(two.Frames(), 2u);
    EXPECT_THAT(test::StereoOf(two), testing::ElementsAre(0.25f, -0.5f, 0.75f, 0.0f));
    EXPECT_EQ(AudioClip().Frames(), 0u);
}

TEST(AudioClip, KeepsSixteenBitsClippedToTheUnitRange) {
    constexpr float Step = 1.0f / 32768.0f;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float in;
        float out;
    };
    // The sixteen-bit range is lopsided: -1.0 is exactly -32768 steps, but 1.0 would be 32768 and
    // is clipped to 32767. Values round to the nearest step, so 0.1 × 32768 = 3276.8 becomes 3277
    // and 0.4 of a step becomes 0. Finite values out of range are clipped, while NaN and minus
    // infinity turn into silence.
    for (const Case c :
         {Case{12345 * Step, 12345 * Step}, Case{-32768 * Step, -1.0f}, Case{1.0f, 32767 * Step},
          Case{1.5f, 32767 * Step}, Case{-4.0f, -1.0f}, Case{0.1f, 3277 * Step},
          Case{0.4f * Step, 0.0f}, Case{nan, 0.0f}, Case{-inf, 0.0f}}) {
        const std::vector<float> sample{c.in};
        EXPECT_EQ(AudioClip::FromSamples(sample, 1, AudioClip::SampleRate).Frame(0).left, c.out)
            << c.in;
    }
}

TEST(AudioClip, SixteenBitSourcesPassThroughOrInterpolateEachChannel) {
    using Pcm = std::vector<std::int16_t>;
    // At the clip's own rate the samples are kept as they are, apart from the third, which has no
    // partner for a stereo frame.
    const AudioClip same = AudioClip::FromPcm16({7, -7, 32767}, 2, AudioClip::SampleRate);
    EXPECT_THAT(same.Pcm(), testing::ElementsAre(7, -7));
    // Doubling the rate puts a midpoint after each frame: 500 between 0 and 1000 on the left, 0
    // between 100 and -100 on the right. The last frame has no successor, so it is repeated.
    const AudioClip half = AudioClip::FromPcm16({0, 100, 1000, -100, 2000, -300}, 2, 24000);
    EXPECT_THAT(half.Pcm(), testing::ElementsAreArray(Pcm{0, 100, 500, 0, 1000, -100, 1500, -200,
                                                          2000, -300, 2000, -300}));
    // The channel count is checked even when there are no samples.
    EXPECT_THROW(AudioClip::FromPcm16({}, 3, 48000), std::runtime_error);
}

}  // namespace
}  // namespace rt
