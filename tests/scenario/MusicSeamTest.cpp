// The game's music through the real binary and --audio-out: the loop takes over from its
// intro at the exact sample, with no gap and no overlap, and the fade-out lowers it.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "GameProcess.h"

namespace scenario {
namespace {

const std::string Fixture = STRATOBLAST_FIXTURE_BINARY;
const std::string FixtureData = std::string(STRATOBLAST_TEST_DIR) + "/fixture/data";

/// The left channel of a 16-bit stereo WAV file.
std::vector<std::int16_t> LeftChannel(const std::string& wav) {
    const std::size_t start = wav.find("data") + 8;
    std::vector<std::int16_t> left;
    for (std::size_t i = start; i + 4 <= wav.size(); i += 4) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wav.data() + i, sizeof sample);
        left.push_back(sample);
    }
    return left;
}

TEST(MusicSeam, TheLoopFollowsItsIntroAtTheExactSample) {
    TempFolder folder;
    const std::string wav = (folder.Path() / "music.wav").string();
    const ProcessResult run =
        RunProcess(Fixture, {"--headless", "--data", FixtureData, "--save-dir",
                             folder.Path().string(), "--scene", "MusicScene", "--frames", "150",
                             "--dt", "0.0173", "--audio-out", wav});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int16_t> left = LeftChannel(ReadFile(wav));
    ASSERT_GT(left.size(), 48000u);

    // The intro (a level of 0.25) is 4801 samples long; the loop (0.5) starts right after.
    constexpr std::size_t IntroLength = 4801;
    for (std::size_t i = 0; i < IntroLength; ++i) ASSERT_EQ(left[i], 8192) << "sample " << i;
    for (std::size_t i = IntroLength; i < 40000; ++i) ASSERT_EQ(left[i], 16384) << "sample " << i;

    // The fade starts after a second and takes 0.2 of the volume a second.
    const std::int16_t late = left.back();
    EXPECT_LT(late, 16384);
    EXPECT_GT(late, 16384 / 2);
}

}  // namespace
}  // namespace scenario
