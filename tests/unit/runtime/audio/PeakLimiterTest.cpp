// The limiter at the end of the mix: what stays under its ceiling passes untouched, a loud
// passage is held under it from its first frame with its shape kept, and the gain comes
// back to exactly 1.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/PeakLimiter.h"

namespace rt {
namespace {

/// `frames` stereo frames of a 440 Hz sine of `peak`, the same on both sides.
std::vector<float> Sine(std::size_t frames, float peak) {
    std::vector<float> out(frames * 2);
    for (std::size_t k = 0; k < frames; ++k) {
        const double phase =
            2.0 * std::numbers::pi * 440.0 * static_cast<double>(k) / AudioClip::SampleRate;
        out[2 * k] = out[2 * k + 1] = peak * static_cast<float>(std::sin(phase));
    }
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
}

TEST(PeakLimiter, ASoundUnderTheCeilingPassesSampleForSample) {
    // As loud as the loudest single effect: a decibel under full scale.
    const std::vector<float> effect = Sine(4800, 0.891f);
    std::vector<float> out = effect;
    PeakLimiter limiter;
    limiter.Process(out.data(), out.size() / 2);
    EXPECT_EQ(out, effect);
    EXPECT_EQ(limiter.Gain(), 1.0f);
}

TEST(PeakLimiter, ALoudPassageStaysUnderTheCeilingAndTheGainThenComesBackToOne) {
    PeakLimiter limiter;
    std::vector<float> loud = Sine(4800, 1.8f);  // two loud effects over the music
    limiter.Process(loud.data(), loud.size() / 2);
    EXPECT_FLOAT_EQ(Peak(loud), PeakLimiter::Ceiling);
    EXPECT_LT(limiter.Gain(), 1.0f);

    // Within a second of quiet the gain is whole again, and a quiet sound passes untouched.
    std::vector<float> silence(2 * AudioClip::SampleRate, 0.0f);
    limiter.Process(silence.data(), silence.size() / 2);
    EXPECT_EQ(limiter.Gain(), 1.0f);
    const std::vector<float> quiet = Sine(480, 0.5f);
    std::vector<float> out = quiet;
    limiter.Process(out.data(), out.size() / 2);
    EXPECT_EQ(out, quiet);
}

TEST(PeakLimiter, TheGainFallsAheadOfAPeakSoItsRisingEdgeKeepsItsShape) {
    // A steady 0.5, then a straight rise to 1.5 at frame 200, then 0.5 again.
    std::vector<float> out;
    for (int k = 0; k < 400; ++k) {
        const float rise = k >= 150 && k <= 200 ? 0.5f + static_cast<float>(k - 150) / 50.0f : 0.5f;
        out.insert(out.end(), {rise, rise});
    }
    const std::vector<float> mixed = out;
    PeakLimiter limiter;
    limiter.Process(out.data(), out.size() / 2);
    const auto left = [&out](std::size_t k) { return out[2 * k]; };
    // Frame 173 is the first over the ceiling; the gain starts falling LookAhead frames before.
    for (std::size_t k = 0; k + PeakLimiter::LookAhead < 173; ++k) {
        ASSERT_EQ(left(k), mixed[2 * k]) << "untouched, " << k;
    }
    EXPECT_LT(left(174 - PeakLimiter::LookAhead), mixed[2 * (174 - PeakLimiter::LookAhead)]);
    for (std::size_t k = 151; k <= 200; ++k) {
        EXPECT_GT(left(k), left(k - 1)) << "still rising, not flattened, at frame " << k;
        EXPECT_LE(left(k), PeakLimiter::Ceiling) << k;
    }
    EXPECT_FLOAT_EQ(left(200), PeakLimiter::Ceiling);
}

TEST(PeakLimiter, BothSidesTakeTheSameGain) {
    std::vector<float> frame = {1.5f, -0.3f};
    PeakLimiter limiter;
    limiter.Process(frame.data(), 1);
    EXPECT_FLOAT_EQ(frame[0], PeakLimiter::Ceiling);
    EXPECT_FLOAT_EQ(frame[1], -0.3f * PeakLimiter::Ceiling / 1.5f);
}

}  // namespace
}  // namespace rt
