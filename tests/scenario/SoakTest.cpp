// The soak: seeded whole-game runs from launch (title, select, eight stages, ending) by the
// autopilot on every difficulty, with and without the invincible option; a finger taps the
// game-over panel's continue button every second, so every game over is continued. Under
// the sanitizers (the asan build) a run must end in the ending with exit code 0 and no
// report, and the scene must hold as many objects at each stage's start as at the first
// one's, leaving aside that stage's own tree, what the ship carries and what passes on its
// own (shots, items, explosions), none of which may outlive a stage.
//
// Each run is looked at twice, the same run both times: every frame cheaply (the events),
// then every object at the frames that saved the records, which include each stage's start
// in a first game on a fresh store. STRATOBLAST_SOAK_RUNS sets the number of runs (two
// in CTest); tools/soak.sh runs fifty, shared out over processes with gtest's sharding.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "DumpedRun.h"
#include "GameProcess.h"
#include "InputStorm.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

int RunCount() {
    const char* text = std::getenv("STRATOBLAST_SOAK_RUNS");
    return text != nullptr && *text != '\0' ? std::atoi(text) : 2;
}

constexpr int FramesPerSecond = 20;
constexpr int MaxFrames = 100000;
const char* const Difficulties[] = {"easy", "normal", "hard"};
const char* const DifficultyButtons[] = {"Canvas/EasyButton", "Canvas/NormalButton",
                                         "Canvas/HardButton"};

std::string Tap(int frame, const ScreenRect& rect) {
    const float x = (rect.left + rect.right) / 2;
    const float y = (rect.top + rect.bottom) / 2;
    const auto line = [&](int at, const char* pointer) {
        return json{{"frame", at}, {"pointer", pointer}, {"x", x}, {"y", y}}.dump() + "\n";
    };
    return line(frame, "down") + line(frame + 1, "up");
}

// The title's start after its fade-in, the difficulty and the select screen's start after
// that screen's fade-in, then the continue button every second: where it lies nothing
// answers on the title, the select screen or the ending, and the autopilot ignores it.
std::string Script(const std::vector<StormTarget>& targets, int difficulty) {
    std::string script =
        Tap(30, FindTarget(targets, "TitleScene", "Canvas/StartButton").rect) +
        Tap(90, FindTarget(targets, "SelectScene", DifficultyButtons[difficulty]).rect) +
        Tap(100, FindTarget(targets, "SelectScene", "Canvas/StartButton").rect);
    const ScreenRect& resume =
        FindTarget(targets, "GameScene", "Canvas/ContinuePanel/ContinueButton").rect;
    for (int frame = 200; frame < MaxFrames; frame += FramesPerSecond) script += Tap(frame, resume);
    return script;
}

// What a stage's start holds beside the new stage's own tree and the ship's equipment (its
// children): the lasting objects, of which there must be as many as at the first stage's
// start, and everything loose in the scene by id. Shots, items and explosions pass on their
// own in a few seconds, so they do not count as lasting, but none may outlive a stage.
struct StageStart {
    std::vector<std::string> lasting;  // paths, sorted
    std::map<long long, std::string> loose;
};

StageStart ReadStageStart(const json& line) {
    const json& manager = *BehaviourFields(line, "GameManager", "GameManager");
    const json& ship = *BehaviourFields(line, "Player", "PlayerController");
    const int stage = manager["_stage"];
    const std::string stageRoot =
        manager["_stageTemplates"][stage - 1].get<std::string>() + "(Clone)";
    std::vector<std::string> passing;
    for (const json* name :
         {&ship["_shotTemplate"], &ship["_slantShotTemplate"], &manager["_itemBoosterTemplate"],
          &manager["_itemRapidFireTemplate"], &manager["_itemSlantShotTemplate"],
          &manager["_explosionTemplate"], &manager["_groundExplosionTemplate"]}) {
        passing.push_back(name->get<std::string>() + "(Clone)");
    }
    StageStart start;
    for (const json& object : line["objects"]) {
        const std::string path = object["path"];
        const std::string name = object["name"];
        if (path == stageRoot || path.starts_with(stageRoot + "/")) continue;
        if (path.starts_with("Player/")) continue;
        start.loose[object["id"].get<long long>()] = path;
        if (std::find(passing.begin(), passing.end(), name) == passing.end()) {
            start.lasting.push_back(path);
        }
    }
    std::sort(start.lasting.begin(), start.lasting.end());
    return start;
}

class Soak : public testing::TestWithParam<int> {};

TEST_P(Soak, AWholeGameEndsCleanWithTheObjectCountBackAtEachStage) {
    const int run = GetParam();
    const int difficulty = run % 3;
    const bool invincible = run % 2 == 0;
    const std::string seed = std::to_string(1000 + run);
    TempFolder folder;
    std::vector<std::string> args = {
        "--headless",
        "--data",
        GameData,
        "--seed",
        seed,
        "--dt",
        "0.05",
        "--save-dir",
        (folder.Path() / "save").string(),
        "--frames",
        std::to_string(MaxFrames),
        "--exit-on-scene",
        "EndingScene",
        "--autopilot",
        "--input",
        folder.Write("input.jsonl", Script(ReadStormTargets(GameData), difficulty)).string()};
    if (invincible) args.push_back("--invincible");

    const DumpedRun every = RunDumped(args, {"--dump-tags", "Player"}, false);
    ASSERT_EQ(every.process.exitCode, 0) << every.process.err;
    ASSERT_EQ(SanitizerReport(every.process.err), "");
    ASSERT_FALSE(every.lines.empty());
    ASSERT_EQ(every.lines.back()["scene"], "EndingScene") << "the game did not reach the ending";
    std::vector<long long> saves;
    int continues = 0;
    for (std::size_t i = 0; i < every.lines.size(); ++i) {
        const json& line = every.lines[i];
        if (line["scene"] != "GameScene") continue;
        for (const json& event : line["events"]) {
            if (event["type"] == "save") saves.push_back(line["frame"]);
        }
        // The clock runs again after the freeze of a game over: a continue.
        continues += i > 0 && every.lines[i - 1]["timeScale"] == 0 && line["timeScale"] != 0;
    }

    const DumpedRun sampled = RunDumped(args, {"--dump-frames", FrameList(saves)});
    ASSERT_EQ(sampled.process.exitCode, 0) << sampled.process.err;
    ASSERT_EQ(SanitizerReport(sampled.process.err), "");
    std::map<int, StageStart> byStage;
    for (const json& line : sampled.lines) {
        const json* manager = BehaviourFields(line, "GameManager", "GameManager");
        if (manager == nullptr || (*manager)["_status"] != "StartGame") continue;
        const int stage = (*manager)["_stage"];
        EXPECT_FALSE(byStage.contains(stage)) << "stage " << stage << " started twice";
        byStage[stage] = ReadStageStart(line);
    }
    std::ostringstream counts;
    for (int stage = 1; stage <= 8; ++stage) {
        ASSERT_TRUE(byStage.contains(stage)) << "no look at the start of stage " << stage;
        EXPECT_EQ(byStage[stage].lasting, byStage[1].lasting)
            << "objects at the start of stage " << stage;
        for (const auto& [id, path] : byStage[stage].loose) {
            const bool old = stage > 1 && byStage[stage - 1].loose.contains(id);
            EXPECT_FALSE(old && !byStage[1].loose.contains(id))
                << path << " (object " << id << ") outlived stage " << stage - 1;
        }
        counts << (stage > 1 ? " " : "") << byStage[stage].lasting.size();
    }
    std::cout << "soak run " << run << ": seed " << seed << ", " << Difficulties[difficulty]
              << (invincible ? ", invincible" : ", mortal") << ", " << every.lines.size()
              << " frames, " << continues
              << " continues, objects at each stage start: " << counts.str()
              << ", exit 0, no sanitizer report\n";
}

INSTANTIATE_TEST_SUITE_P(Runs, Soak, testing::Range(0, RunCount()));

}  // namespace
}  // namespace scenario
