#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "runtime/audio/AudioClip.h"
#include "runtime/audio/ClipLibrary.h"

namespace screenstest {
namespace {

const std::string Assets = std::string(STRATOBLAST_TEST_DIR) + "/../assets";

// The clips tools/make_game_sounds.sh writes: every effect decodes and is short.
TEST(GameSoundsTest, EffectsDecodeAndAreShort) {
    rt::ClipLibrary library(Assets + "/sounds");
    for (const char* effect :
         {"se_shot", "se_powerup", "se_explosion", "se_groundexplosion", "se_go", "se_wavecannon",
          "se_plasmacannon", "se_select", "se_tap"}) {
        const auto clip = library.Load(std::string("game/") + effect);
        ASSERT_NE(clip, nullptr) << effect;
        EXPECT_GT(clip->Frames(), 0u) << effect;
        EXPECT_LT(clip->Length(), 1.5) << effect;
    }
}

/// What a score in assets/music/ says of a section's length: its bars, in samples.
std::size_t SectionFrames(const std::string& piece, const std::string& section) {
    std::ifstream in(Assets + "/music/" + piece + ".score");
    EXPECT_TRUE(in) << piece;
    long tempo = 120;
    long beats = 4;
    long unit = 4;
    long bars = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::string word;
        words >> word;
        if (word == "tempo") words >> tempo;
        if (word == "time") {
            char slash = 0;
            words >> beats >> slash >> unit;
        }
        std::string name;
        if (word == "section" && words >> name && name == section) words >> bars;
    }
    return std::size_t(bars * 48000 * 60 * beats * 4 / (tempo * unit));
}

float LargestStep(const rt::AudioClip& clip, std::size_t from, std::size_t to) {
    float largest = 0.0f;
    for (std::size_t frame = from + 1; frame < to; ++frame) {
        largest = std::max(largest, std::abs(clip.Frame(frame).left - clip.Frame(frame - 1).left));
    }
    return largest;
}

// The music tools/make_music.sh renders from the scores: each piece's intro and loop are
// exactly the bars its score gives them, and a loop's first sample follows both the loop's
// last and the intro's last no more sharply than the music around the join moves from one
// sample to the next.
TEST(GameSoundsTest, MusicHasItsScoresBarsAndLoopsSeamlessly) {
    rt::ClipLibrary library(Assets + "/sounds");
    for (const char* piece :
         {"bgm0", "bgm1", "bgm2", "bgm3", "bgm4", "bgm5", "bgm6", "bgm_title", "bgm_select"}) {
        const auto intro = library.LoadDecoded(std::string("game/") + piece + "_intro");
        const auto loop = library.LoadDecoded(std::string("game/") + piece + "_loop");
        ASSERT_NE(intro, nullptr) << piece;
        ASSERT_NE(loop, nullptr) << piece;
        EXPECT_EQ(intro->Frames(), SectionFrames(piece, "intro")) << piece;
        EXPECT_EQ(loop->Frames(), SectionFrames(piece, "loop")) << piece;
        EXPECT_GE(loop->Length(), 30.0) << piece;
        EXPECT_LE(loop->Length(), 70.0) << piece;

        const std::size_t frames = loop->Frames();
        const float first = loop->Frame(0).left;
        const float seam = std::abs(first - loop->Frame(frames - 1).left);
        const std::size_t near = 480;  // 10 ms
        const float around =
            std::max(LargestStep(*loop, frames - near, frames), LargestStep(*loop, 0, near));
        EXPECT_LE(seam, 1.5f * around + 1e-3f) << piece;
        const float entry = std::abs(first - intro->Frame(intro->Frames() - 1).left);
        EXPECT_LE(entry, 1.5f * around + 1e-3f) << piece;
    }
}

}  // namespace
}  // namespace screenstest
