/*
 * Checks that clips made from raw samples refuse unusable formats and come out at 48000 frames a
 * second whatever rate they were given.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "runtime/audio/AudioClip.h"

namespace rt {
namespace {

TEST(AudioClip, RejectsChannelCountsAndRatesItCannotTake) {
    // Twelve samples divide evenly by three channels, so an uneven length cannot be the cause of
    // the refusal.
    const std::vector<float> samples(12, 0.0f);
    EXPECT_THROW(AudioClip::FromSamples(samples, 3, 48000), std::runtime_error);
    EXPECT_THROW(AudioClip::FromSamples(samples, 0, 48000), std::runtime_error);
    EXPECT_THROW(AudioClip::FromSamples(samples, 2, 0), std::runtime_error);
}

TEST(AudioClip, UpsamplesAndDownsamplesToTheSameDuration) {
    for (const int rate : {8000, 22050, 44100, 96000}) {
        const std::vector<float> tenth(static_cast<std::size_t>(rate / 10), 0.5f);
        const AudioClip clip = AudioClip::FromSamples(tenth, 1, rate);
        // A tenth of a second at 48000 is 4800 frames, whether 800 samples came in or 9600. The
        // level must also hold right up to both ends.
        EXPECT_EQ(clip.Frames(), 4800u) << rate;
        EXPECT_THAT(clip.Samples(), testing::Each(0.5f)) << rate;
    }
}

}  // namespace
}  // namespace rt
