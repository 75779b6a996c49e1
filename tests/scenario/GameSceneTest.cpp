// The game scene run through the automation command line: the ship's entry, the first
// announcement, the first stage's save into an empty store, and a picture of stage 1.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

bool HasEvent(const json& line, const json& wanted) {
    for (const json& event : line["events"]) {
        if (event == wanted) return true;
    }
    return false;
}

class GameSceneRun : public testing::Test {
protected:
    ProcessResult Run(std::vector<std::string> args) {
        std::vector<std::string> full = {
            "--headless", "--data",     GameData,
            "--scene",    "GameScene",  "--seed",
            "1",          "--save-dir", (_folder.Path() / "save").string()};
        full.insert(full.end(), args.begin(), args.end());
        return RunProcess(Game, full);
    }

    TempFolder _folder;
};

TEST_F(GameSceneRun, TheShipEntersAndStageOneIsAnnouncedAndSaved) {
    const ProcessResult run = Run({"--frames", "3", "--dump", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_EQ(dump.size(), 3u);

    const json& first = dump[0];
    EXPECT_EQ(first["scene"], "GameScene");
    EXPECT_EQ(FindObject(first, "Player")["pos"], json::array({0.0, -8.0, 0.0}));
    EXPECT_TRUE(HasEvent(first, {{"type", "sound"}, {"effect", "Go"}}));
    EXPECT_FALSE(FindObject(first, "Canvas/Stage")["active"]);
    EXPECT_EQ(FindObject(first, "Canvas/HighScore")["text"], "0000000");
    EXPECT_EQ(FindObject(first, "GameManager")["fields"]["GameManager"]["_status"], "NextStage");
    EXPECT_TRUE(first["records"].empty());

    const json& second = dump[1];
    EXPECT_TRUE(FindObject(second, "Canvas/Stage")["active"]);
    EXPECT_EQ(FindObject(second, "Canvas/Stage")["text"], "STAGE 1");
    EXPECT_FALSE(FindObject(second, "Stage1(Clone)").is_null());
    EXPECT_FALSE(FindObject(second, "Stage1(Clone)/Background0(Clone)").is_null());
    EXPECT_TRUE(HasEvent(second, {{"type", "save"}}));
    EXPECT_EQ(second["records"], (json{{"HighScoreNormal", 0}}));
}

TEST_F(GameSceneRun, TheDifficultyChoosesTheRecordKeyAndTheStageTheStart) {
    const ProcessResult run =
        Run({"--difficulty", "hard", "--stage", "6", "--frames", "2", "--dump", "-"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(FindObject(dump[1], "Canvas/Stage")["text"], "STAGE 6");
    EXPECT_FALSE(FindObject(dump[1], "Stage6(Clone)/Background1(Clone)").is_null());
    // The select screen offers only cleared stages; the command line skips that check, so
    // the stage before the chosen one counts as cleared, as the record rule says.
    EXPECT_EQ(dump[1]["records"], (json{{"ClearStageHard", 5}, {"HighScoreHard", 0}}));
}

TEST_F(GameSceneRun, StageOneIsOnScreenAtFrame400) {
    const std::string shot = (_folder.Path() / "stage1.png").string();
    const std::string dark = (_folder.Path() / "start.png").string();
    const ProcessResult run = Run({"--frames", "401", "--screenshot", "400:" + shot, "--screenshot",
                                   "0:" + dark, "--dump", "-", "--dump-frames", "400"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<json> dump = ParseDump(run.out);
    ASSERT_FALSE(dump.empty());
    EXPECT_EQ(
        FindObject(dump.back(), "Canvas/FadePanel")["fields"]["FadePanelController"]["_status"],
        "Wait");
    EXPECT_FALSE(FindObject(dump.back(), "Canvas/Stage")["active"]);
    const std::string png = ReadFile(shot);
    ASSERT_GT(png.size(), 1000u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_NE(png, ReadFile(dark)) << "the scene has faded in from behind the opaque panel";
}

TEST_F(GameSceneRun, TheGameOverPanelAnswersAFingerOnItsContinueButton) {
    // Left alone, the ship is worn down by the first waves; find the freeze.
    const ProcessResult idle =
        Run({"--frames", "3000", "--dump", "-", "--dump-every", "10", "--dump-tags", "None"});
    ASSERT_EQ(idle.exitCode, 0) << idle.err;
    long long frozen = -1;
    for (const json& line : ParseDump(idle.out)) {
        if (line["timeScale"] == 0) {
            frozen = line["frame"];
            break;
        }
    }
    ASSERT_GE(frozen, 0) << "the ship was never worn down";

    // A real finger, not a press by path, on the centre of CONTINUE on the 540 x 960 screen:
    // nothing drawn over the panel, the fade panel included, may take the touch.
    const long long down = frozen + 20;
    const std::string input =
        _folder
            .Write("tap.jsonl", "{\"frame\":" + std::to_string(down) +
                                    ",\"pointer\":\"down\",\"x\":270,\"y\":477}\n"
                                    "{\"frame\":" +
                                    std::to_string(down + 2) +
                                    ",\"pointer\":\"up\",\"x\":270,\"y\":477}\n")
            .string();
    const ProcessResult tapped =
        Run({"--frames", std::to_string(down + 10), "--input", input, "--dump", "-",
             "--dump-frames", std::to_string(down - 1), "--dump-tags", "None"});
    ASSERT_EQ(tapped.exitCode, 0) << tapped.err;
    const std::vector<json> dump = ParseDump(tapped.out);
    ASSERT_EQ(dump.size(), 2u);
    EXPECT_EQ(dump[0]["timeScale"], 0);
    EXPECT_EQ(dump[1]["timeScale"], 1);
}

}  // namespace
}  // namespace scenario
