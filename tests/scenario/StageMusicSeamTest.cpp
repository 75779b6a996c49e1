// The first minute of stage 1 through the real binary and --audio-out: the stage music's
// loop takes over from its intro at the exact sample, so the mixed output matches the two
// decoded clips laid end to end across the seam, with no gap and no overlap.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "GameProcess.h"
#include "runtime/audio/ClipLibrary.h"

namespace scenario {
namespace {

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";
const std::string Sounds = std::string(STRATOBLAST_SOURCE_DIR) + "/assets/sounds";

/// The left channel of a 16-bit stereo WAV file, as the mixer's floats.
std::vector<float> LeftChannel(const std::string& wav) {
    const std::size_t start = wav.find("data") + 8;
    std::vector<float> left;
    for (std::size_t i = start; i + 4 <= wav.size(); i += 4) {
        std::int16_t sample = 0;
        std::memcpy(&sample, wav.data() + i, sizeof sample);
        left.push_back(static_cast<float>(sample) / 32768.0f);
    }
    return left;
}

std::vector<float> LeftChannel(const rt::AudioClip& clip) {
    std::vector<float> left;
    for (std::size_t k = 0; k < clip.Frames(); ++k) left.push_back(clip.Frame(k).left);
    return left;
}

TEST(StageMusicSeam, TheStageLoopFollowsItsIntroAtTheExactSample) {
    rt::ClipLibrary clips(Sounds);
    const std::vector<float> intro = LeftChannel(*clips.LoadDecoded("game/bgm0_intro"));
    const std::vector<float> loop = LeftChannel(*clips.LoadDecoded("game/bgm0_loop"));
    const std::size_t seam = intro.size();
    ASSERT_GT(seam, 9600u);

    // Without shots nothing but the start of play sounds over the music.
    TempFolder folder;
    const std::string wav = (folder.Path() / "stage1.wav").string();
    const ProcessResult run =
        RunProcess(Game, {"--headless", "--data", GameData, "--save-dir", folder.Path().string(),
                          "--scene", "GameScene", "--stage", "1", "--invincible", "--frames",
                          "3600", "--audio-out", wav});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<float> out = LeftChannel(ReadFile(wav));
    ASSERT_GT(out.size(), seam + 2 * rt::AudioClip::SampleRate);

    // Where the music starts: the offset at which the output matches the end of the intro.
    const auto mismatch = [&](std::size_t start, std::size_t from, std::size_t to) {
        float sum = 0.0f;
        for (std::size_t i = from; i < to; ++i) sum += std::fabs(out[start + i] - intro[i]);
        return sum;
    };
    std::size_t start = 0;
    float best = std::numeric_limits<float>::max();
    for (std::size_t offset = 0; offset < rt::AudioClip::SampleRate / 2; ++offset) {
        const float m = mismatch(offset, seam - 4800, seam - 4000);
        if (m < best) {
            best = m;
            start = offset;
        }
    }

    // From a tenth of a second before the seam to a second after it, every sample is the
    // clips' own, within the output's 16-bit rounding.
    constexpr float Rounding = 1.5f / 32768.0f;
    for (std::size_t i = seam - 4800; i < seam + rt::AudioClip::SampleRate; ++i) {
        const float expected = i < seam ? intro[i] : loop[i - seam];
        ASSERT_NEAR(out[start + i], expected, Rounding)
            << "sample " << i << " of the music (the seam is at " << seam << ")";
    }
}

}  // namespace
}  // namespace scenario
