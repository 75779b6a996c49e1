// What the player hears, through the real binary and --audio-out: the title's and the select
// screen's music fall silent with the screen's fade before the next scene begins, and the
// explosions of a busy stretch piled on the stage music never reach full scale.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";
constexpr int SampleRate = 48000;
constexpr int FullScale = 32767;

/// Every sample of a 16-bit WAV file, both channels interleaved.
std::vector<std::int16_t> Samples(const std::string& wav) {
    const std::size_t start = wav.find("data") + 8;
    std::vector<std::int16_t> samples((wav.size() - start) / 2);
    std::memcpy(samples.data(), wav.data() + start, samples.size() * 2);
    return samples;
}

/// The loudest sample between two times, in seconds.
int Peak(const std::vector<std::int16_t>& samples, double from, double to) {
    const auto first = static_cast<std::size_t>(from * SampleRate) * 2;
    const auto last = std::min(samples.size(), static_cast<std::size_t>(to * SampleRate) * 2);
    int peak = 0;
    for (std::size_t i = first; i < last; ++i) peak = std::max(peak, std::abs(int{samples[i]}));
    return peak;
}

class MixRun : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> args) {
        std::vector<std::string> full = {
            "--headless",  "--data", GameData, "--save-dir", (_folder.Path() / "save").string(),
            "--audio-out", Wav()};
        full.insert(full.end(), args.begin(), args.end());
        return RunProcess(Game, full);
    }
    std::string Wav() const { return (_folder.Path() / "mix.wav").string(); }

    TempFolder _folder;
};

TEST_F(MixRun, TheScreensMusicFallsSilentWithTheirFadeBeforeTheNextSceneBegins) {
    const std::string input = _folder
                                  .Write("taps.jsonl",
                                         "{\"frame\":200,\"press\":\"Canvas/StartButton\"}\n"
                                         "{\"frame\":500,\"press\":\"Canvas/StartButton\"}\n")
                                  .string();
    const ProcessResult run = Run(
        {"--seed", "1", "--input", input, "--frames", "600", "--dump", "-", "--dump-tags", "None"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::pair<long long, std::string>> loads;
    for (const json& line : ParseDump(run.out)) {
        for (const json& event : line["events"]) {
            if (event["type"] == "scene") loads.emplace_back(line["frame"], event["name"]);
        }
    }
    ASSERT_EQ(loads.size(), 3u);
    const std::vector<std::int16_t> samples = Samples(ReadFile(Wav()));
    for (std::size_t i = 1; i < loads.size(); ++i) {
        const double loaded = static_cast<double>(loads[i].first) / 60.0;
        SCOPED_TRACE("before " + loads[i].second);
        // The previous screen's music was playing until the tap that left it.
        EXPECT_GT(Peak(samples, loaded - 1.5, loaded - 1.1), FullScale / 20);
        EXPECT_LT(Peak(samples, loaded - 0.05, loaded), FullScale / 500)
            << "the music still sounds when the scene changes";
    }
}

TEST_F(MixRun, ExplosionsPiledOnTheStageMusicNeverReachFullScale) {
    // The first twenty seconds of stage 1 under the autopilot: turrets and fliers explode in
    // twos and threes over the music.
    const ProcessResult run = Run(
        {"--scene", "GameScene", "--autopilot", "--invincible", "--seed", "7", "--frames", "1200"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::int16_t> samples = Samples(ReadFile(Wav()));
    const int peak = Peak(samples, 0.0, 20.0);
    EXPECT_LT(peak, FullScale);
    EXPECT_GT(peak, FullScale * 9 / 10) << "loud enough that the limiter had work to do";
}

}  // namespace
}  // namespace scenario
