// The whole game as a player goes through it, from launch: the title, the select screen
// (Hard, stage 1), all eight stages flown by the autopilot with the invincible option, the
// ending credits and back to the title. The run uses twenty frames a second, a frame time
// the automation interface offers, so that the long flight stays quick under the
// sanitizers; the screens' own timing is tested frame by frame elsewhere.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

constexpr int FramesPerSecond = 20;
// Long enough for the eight stages with room to spare: the title that ends the run costs
// next to nothing.
constexpr int RunFrames = 90000;

std::string Tap(int frame, int x, int y) {
    const auto line = [&](int at, const char* pointer) {
        return nlohmann::json{{"frame", at}, {"pointer", pointer}, {"x", x}, {"y", y}}.dump() +
               "\n";
    };
    return line(frame, "down") + line(frame + 1, "up");
}

// The title's start button after its fade-in, then Hard and the select screen's start
// button after that screen's fade-in. From then on a finger taps the middle of the screen
// every two seconds: nothing there on the title or the select screen, ignored by the
// autopilot in the game, and the tap that leaves the ending once its credits have risen.
std::string Script() {
    std::string script = Tap(30, 270, 600) + Tap(90, 440, 360) + Tap(100, 270, 860);
    for (int frame = 200; frame < RunFrames; frame += 2 * FramesPerSecond) {
        script += Tap(frame, 270, 480);
    }
    return script;
}

TEST(WholeFlow, LaunchTitleSelectHardEightStagesEndingAndBackToTheTitle) {
    TempFolder folder;
    const std::string input = folder.Write("input.jsonl", Script()).string();
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    const ProcessResult run = RunProcess(Game, {"--headless",
                                                "--data",
                                                GameData,
                                                "--seed",
                                                "3",
                                                "--dt",
                                                "0.05",
                                                "--save-dir",
                                                (folder.Path() / "save").string(),
                                                "--frames",
                                                std::to_string(RunFrames),
                                                "--input",
                                                input,
                                                "--dump",
                                                dump,
                                                "--dump-every",
                                                "10",
                                                "--dump-tags",
                                                "Player",
                                                "--autopilot",
                                                "--invincible"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;

    std::vector<std::string> scenes;
    std::vector<int> clearStages;
    bool titleBannerAgain = false;
    for (const nlohmann::json& line : ParseDump(ReadFile(dump))) {
        const std::string scene = line["scene"];
        if (scenes.empty() || scenes.back() != scene) scenes.push_back(scene);
        const nlohmann::json& records = line["records"];
        // The game was played on Hard: only Hard's records change.
        EXPECT_FALSE(records.contains("ClearStageNormal") || records.contains("HighScoreNormal"));
        if (records.contains("ClearStageHard")) {
            const int stage = records["ClearStageHard"];
            if (clearStages.empty() || clearStages.back() != stage) clearStages.push_back(stage);
        }
        if (scenes.size() == 5) {
            for (const nlohmann::json& event : line["events"]) {
                if (event["type"] == "banner" && event["op"] == "request") titleBannerAgain = true;
            }
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"TitleScene", "SelectScene", "GameScene",
                                                "EndingScene", "TitleScene"}));
    // Each stage that starts after a cleared one opens it on Hard.
    EXPECT_EQ(clearStages, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(titleBannerAgain) << "the title reached from the ending put no banner up";
}

}  // namespace
}  // namespace scenario
