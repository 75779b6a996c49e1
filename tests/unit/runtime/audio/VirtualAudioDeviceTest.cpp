/*
 * Checks that `VirtualAudioDevice` turns game frame times into the right number of mixed audio
 * frames, and that music scheduled on the mixer's clock plays without a gap. The first tests
 * advance the device by a fixed time and watch that clock. The intro test also sends the mix
 * through a `WavWriter` to a temporary file, decodes it again and compares it sample by sample.
 * The writer is closed before the file is read back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TestAudio.h"
#include "audio/WavDecoder.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"

namespace rt {
namespace {

using test::ConstantClip;
using test::RampClip;
using test::RampValue;

struct FrameTimeCase {
    double dt;
    int frames;
    // `dt` times `frames` times 48000: three steps of 1/144 s make 1000.
    std::int64_t expectedTotal;
};

class VirtualAudioDeviceFrames : public testing::TestWithParam<FrameTimeCase> {};

TEST_P(VirtualAudioDeviceFrames, MixesExactlyTheTimeThatPassed) {
    const FrameTimeCase& c = GetParam();
    Mixer mixer;
    VirtualAudioDevice device(mixer);
    std::int64_t lastClock = 0;
    for (int i = 0; i < c.frames; ++i) {
        device.Advance(c.dt);
        const std::int64_t step = mixer.ClockFrames() - lastClock;
        lastClock = mixer.ClockFrames();
        // No frame mixes more than its share rounded up, nor less than rounded down.
        ASSERT_LE(std::abs(static_cast<double>(step) - c.dt * Mixer::SampleRate), 1.0);
    }
    // Rounding each step by itself would drift: three steps of 333.33 would give 999, not 1000.
    EXPECT_EQ(mixer.ClockFrames(), c.expectedTotal);
    EXPECT_EQ(device.FramesMixed(), c.expectedTotal);
}

INSTANTIATE_TEST_SUITE_P(Rates, VirtualAudioDeviceFrames,
                         testing::Values(FrameTimeCase{1.0 / 60, 600, 480000},
                                         FrameTimeCase{1.0 / 61, 610, 480000},
                                         FrameTimeCase{1.0 / 144, 3, 1000},
                                         FrameTimeCase{0.018, 1000, 864000}),
                         [](const auto& info) {
                             // Whole microseconds keep the names distinct and free of a decimal
                             // point, as in Dt16667us for 1/60.
                             return "Dt" + std::to_string(std::lround(1e6 * info.param.dt)) + "us";
                         });

TEST(VirtualAudioDevice, FrameTimeNearAWholeCountIsNotSplit) {
    Mixer mixer;
    VirtualAudioDevice device(mixer);
    for (int i = 0; i < 50; ++i) {
        // 0.018 * 48000 is 864, but 0.018 has no exact double, so a running sum may come out a
        // hair under a whole count. Cutting it off there would mix a frame too few.
        device.Advance(0.018);
        ASSERT_EQ(mixer.ClockFrames(), 864 * (i + 1));
    }
}

std::vector<float> ReadLeft(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    const AudioClip clip = DecodeWav(bytes);
    std::vector<float> left;
    for (std::size_t k = 0; k < clip.Frames(); ++k) left.push_back(clip.Frame(k).left);
    return left;
}

struct IntroCase {
    double dt;
    int framesBefore;  // game frames before the music starts, so the clock is not at zero
};

class IntroThenLoop : public testing::TestWithParam<IntroCase> {};

TEST_P(IntroThenLoop, LoopFollowsTheIntroWithNoGapAndNoOverlap) {
    // An intro of a length no frame time divides, then a looping ramp, scheduled the way the
    // game's music does it: intro at the clock, loop at the clock plus the intro's length.
    // The ramp stays under the limiter's ceiling, so it comes out sample for sample.
    constexpr std::size_t IntroFrames = 4321;
    constexpr std::size_t LoopFrames = 900;
    const std::filesystem::path path = test::TempPath("intro.wav");
    Mixer mixer;
    std::int64_t introStart = 0;
    {
        // Declared before the device that is given a pointer to it, so it is destroyed after the
        // device.
        WavWriter writer(path, WavWriter::Format::Float32);
        VirtualAudioDevice device(mixer, &writer);
        AudioSource intro(&mixer);
        AudioSource loop(&mixer);
        loop.SetLoop(true);
        for (int i = 0; i < GetParam().framesBefore; ++i) device.Advance(GetParam().dt);

        intro.SetClip({"intro", ConstantClip(IntroFrames, 0.25f)});
        introStart = mixer.ClockFrames();
        intro.PlayScheduled(mixer.ClockSeconds());
        loop.SetClip({"loop", RampClip(LoopFrames)});
        // The length is in seconds, here 4321 / 48000, and has to turn back into exactly 4321
        // frames: one fewer would overlap the intro, one more would leave a gap.
        loop.PlayScheduled(mixer.ClockSeconds() + intro.Clip().clip->Length());

        // Runs until 4321 + 2700 = 7021 frames past the start. The last step may overshoot, so the
        // size is checked with `ASSERT_GE`.
        while (mixer.ClockFrames() <
               introStart + static_cast<std::int64_t>(IntroFrames + 3 * LoopFrames)) {
            device.Advance(GetParam().dt);
        }
        writer.Close();
    }
    const std::vector<float> out = ReadLeft(path);
    // Removed before the assertions, as a failing one returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);

    const auto start = static_cast<std::size_t>(introStart);
    ASSERT_GE(out.size(), start + IntroFrames + 3 * LoopFrames);
    for (std::size_t k = 0; k < start; ++k) ASSERT_EQ(out[k], 0.0f) << "before the music, " << k;
    for (std::size_t k = 0; k < IntroFrames; ++k) {
        ASSERT_EQ(out[start + k], 0.25f) << "intro frame " << k;
    }
    for (std::size_t k = 0; k < 3 * LoopFrames; ++k) {
        ASSERT_EQ(out[start + IntroFrames + k], RampValue(k % LoopFrames)) << "loop frame " << k;
    }
}

// At 1/60 s a step is 800 frames, so with none before it the loop starts 321 frames into the sixth
// step, not on a step's edge.
INSTANTIATE_TEST_SUITE_P(FrameTimes, IntroThenLoop,
                         testing::Values(IntroCase{1.0 / 60, 0}, IntroCase{1.0 / 60, 7},
                                         IntroCase{1.0 / 61, 5}, IntroCase{0.018, 3}),
                         [](const auto& info) {
                             // Two cases share a frame time, so the name needs `framesBefore` to
                             // stay unique.
                             return "Dt" + std::to_string(std::lround(1e6 * info.param.dt)) +
                                    "usAfter" + std::to_string(info.param.framesBefore);
                         });

}  // namespace
}  // namespace rt
