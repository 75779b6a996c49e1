// The frame clock: the cap on a frame's length, the time scale, the running time.

#include <gtest/gtest.h>

#include "runtime/core/Clock.h"

namespace {

struct Step {
    const char* name;
    double raw;
    float scale;
    float delta;     // expected scaled frame time
    float unscaled;  // expected unscaled frame time
};

class ClockStepTest : public ::testing::TestWithParam<Step> {};

// The raw time is cut to 0.1 before the scale applies, so a stall of 0.5 at double speed gives a
// scaled frame of 0.2 and an unscaled one of 0.1.
TEST_P(ClockStepTest, CapsThenScales) {
    const Step& s = GetParam();
    rt::Clock clock;
    clock.SetTimeScale(s.scale);
    clock.Advance(s.raw);
    EXPECT_FLOAT_EQ(clock.DeltaTime(), s.delta);
    EXPECT_FLOAT_EQ(clock.UnscaledDeltaTime(), s.unscaled);
    // After a single frame the running time equals that frame's scaled length.
    EXPECT_FLOAT_EQ(clock.Time(), s.delta);
}

// A negative scale acts as zero and a negative raw time gives a frame of no length, so neither
// makes the clock run backwards.
INSTANTIATE_TEST_SUITE_P(
    Clock, ClockStepTest,
    ::testing::Values(Step{"Normal", 1.0 / 60.0, 1.0f, 1.0f / 60.0f, 1.0f / 60.0f},
                      Step{"Stall", 2.5, 1.0f, 0.1f, 0.1f}, Step{"AtCap", 0.1, 1.0f, 0.1f, 0.1f},
                      Step{"Doubled", 0.05, 2.0f, 0.1f, 0.05f},
                      Step{"StallDoubled", 0.5, 2.0f, 0.2f, 0.1f},
                      Step{"Frozen", 0.02, 0.0f, 0.0f, 0.02f},
                      Step{"NegativeScale", 0.02, -1.0f, 0.0f, 0.02f},
                      Step{"BackwardsTime", -0.5, 1.0f, 0.0f, 0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ClockTest, RunningTimeAddsScaledFramesAndStandsStillWhileFrozen) {
    rt::Clock clock;
    clock.Advance(0.05);
    clock.Advance(0.05);
    EXPECT_FLOAT_EQ(clock.Time(), 0.1f);
    clock.SetTimeScale(0.0f);
    for (int i = 0; i < 10; ++i) clock.Advance(0.05);
    EXPECT_FLOAT_EQ(clock.Time(), 0.1f);
    EXPECT_EQ(clock.TimeScale(), 0.0f);
    clock.SetTimeScale(1.0f);
    // The cap holds here too: a raw 1.0 adds only 0.1 to the 0.1 kept through the freeze.
    clock.Advance(1.0);
    EXPECT_FLOAT_EQ(clock.Time(), 0.2f);
}

}  // namespace
