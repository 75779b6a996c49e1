#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "MusicRenderer.h"
#include "ScoreReader.h"

namespace music {
namespace {

float LargestStep(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t i = from + 1; i < to; ++i) {
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    }
    return largest;
}

float Peak(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
    return peak;
}

// A note that starts in the loop's last beat and rings on past its end, with an echo: the
// loop is one bar of 2 seconds, the note's release one second.
const char* RingingScore =
    "tempo 120\n"
    "echo /4 0.5\n"
    "instrument bell triangle attack=0.01 release=1.0 echo=0.5\n"
    "instrument kit drums\n"
    "section intro 1\n"
    "bell r/2. c5/4\n"
    "kit r/2. x/4\n"
    "section loop 1\n"
    "bell r/2. c5/4\n";

TEST(ScoreRenderTest, LoopWrapsItsTailRoundToItsStart) {
    const auto clips = MusicRenderer::Render(ScoreReader::Read(RingingScore));
    ASSERT_EQ(clips.loop.size(), 96000u);
    // The note starts at 1.5 s and is released at 2 s: its release and echoes sound over
    // the loop's first half second, where the score itself has nothing.
    EXPECT_GT(Peak(clips.loop, 0, 24000), 0.05f);
    // Played twice over, the join is no rougher than the sound either side of it.
    std::vector<float> twice(clips.loop);
    twice.insert(twice.end(), clips.loop.begin(), clips.loop.end());
    const float seam = std::abs(twice[96000] - twice[95999]);
    EXPECT_LE(seam,
              1.5f * std::max(LargestStep(twice, 95000, 95999), LargestStep(twice, 96000, 97000)));
}

TEST(ScoreRenderTest, IntroLetsItsNotesGoAndEndsAsTheLoopEnds) {
    const auto clips = MusicRenderer::Render(ScoreReader::Read(RingingScore));
    ASSERT_EQ(clips.intro.size(), 96000u);
    EXPECT_GT(Peak(clips.intro, 72000, 90000), 0.05f);
    // The intro's own note and crash are let go before it crosses over, so the last
    // samples are the loop's own: the intro meets the loop's start as the loop meets it.
    std::vector<float> alone(clips.intro.begin() + 94000, clips.intro.begin() + 94800);
    EXPECT_LT(Peak(alone, 0, alone.size()), 0.25f * Peak(clips.intro, 72000, 90000));
    EXPECT_FLOAT_EQ(clips.intro.back(), clips.loop.back());
}

TEST(ScoreRenderTest, LevelBringsLoopsToOneLoudnessUnderTheCeiling) {
    MusicRenderer::Clips quiet{{}, std::vector<float>(1000, 0.0f)};
    MusicRenderer::Clips loud{{0.9f, -0.9f}, std::vector<float>(1000, 0.0f)};
    for (std::size_t i = 0; i < 1000; ++i) {
        quiet.loop[i] = 0.01f * std::sin(i * 0.1f);
        loud.loop[i] = 0.5f * std::sin(i * 0.1f);
    }
    // A lone spike in an otherwise quiet loop holds the gain down to keep it at -3 dBFS.
    MusicRenderer::Clips spiky{{}, quiet.loop};
    spiky.loop[500] = 0.5f;
    for (auto* clips : {&quiet, &loud, &spiky}) MusicRenderer::Level(*clips);
    const auto rms = [](const std::vector<float>& samples) {
        double sum = 0.0;
        for (const float s : samples) sum += double(s) * s;
        return std::sqrt(sum / samples.size());
    };
    EXPECT_NEAR(rms(quiet.loop), 0.1, 1e-3);
    EXPECT_NEAR(rms(loud.loop), 0.1, 1e-3);
    EXPECT_NEAR(Peak(spiky.loop, 0, 1000), 0.708f, 1e-3);
    // The intro shares the loop's gain, so the two match.
    EXPECT_NEAR(loud.intro[0] / loud.loop[15], 0.9f / (0.5f * std::sin(1.5f)), 1e-3);
}

}  // namespace
}  // namespace music
