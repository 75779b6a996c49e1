// Every stage can be cleared: the autopilot, with the invincible option, flies the game
// scene from stage 1 through all eight bosses to the ending on Easy and on Normal (the
// whole-flow run covers Hard from the title). Twenty frames a second keep it quick under
// the sanitizers.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

// The command line's name of a difficulty and the one its records carry.
struct Difficulty {
    const char* option;
    const char* records;
};

class AllStages : public testing::TestWithParam<Difficulty> {};

TEST_P(AllStages, TheAutopilotClearsEveryStageAndReachesTheEnding) {
    const std::string difficulty = GetParam().option;
    TempFolder folder;
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    const ProcessResult run = RunProcess(Game, {"--headless",
                                                "--data",
                                                GameData,
                                                "--scene",
                                                "GameScene",
                                                "--difficulty",
                                                difficulty,
                                                "--seed",
                                                "11",
                                                "--dt",
                                                "0.05",
                                                "--save-dir",
                                                (folder.Path() / "save").string(),
                                                "--frames",
                                                "90000",
                                                "--exit-on-scene",
                                                "EndingScene",
                                                "--dump",
                                                dump,
                                                "--dump-every",
                                                "1000",
                                                "--dump-tags",
                                                "Player",
                                                "--autopilot",
                                                "--invincible"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const nlohmann::json last = ParseDump(ReadFile(dump)).back();
    EXPECT_EQ(last["scene"], "EndingScene");
    EXPECT_EQ(last["records"][std::string("ClearStage") + GetParam().records], 8)
        << last["records"].dump();
}

INSTANTIATE_TEST_SUITE_P(Difficulties, AllStages,
                         testing::Values(Difficulty{"easy", "Easy"},
                                         Difficulty{"normal", "Normal"}),
                         [](const testing::TestParamInfo<Difficulty>& info) {
                             return std::string(info.param.records);
                         });

}  // namespace
}  // namespace scenario
