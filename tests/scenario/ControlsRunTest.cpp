// The controls through the automation interface, as a replay drives the real binary: keys
// and a pad's stick and buttons steer and fire the ship, the pause menu is worked by keys
// and by a pad, the options set from the title are kept across runs, and damaged settings
// take their defaults.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"
#include "runtime/store/RecordStore.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

class ControlsRun : public testing::Test {
protected:
    /// A headless run from `scene` with `script` (JSON Lines) as its input, dumping every
    /// frame.
    std::vector<json> Play(const std::string& scene, int frames, const std::string& script) {
        const ProcessResult run = RunProcess(
            Game, {"--headless", "--data", GameData, "--scene", scene, "--seed", "1", "--save-dir",
                   (_folder.Path() / "save").string(), "--frames", std::to_string(frames),
                   "--input", _folder.Write("input.jsonl", script).string(), "--dump", "-"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return ParseDump(run.out);
    }
    static json ShipAt(const json& line) { return FindObject(line, "Player")["pos"]; }
    static int ShotsIn(const json& line) {
        int shots = 0;
        for (const json& object : line["objects"]) shots += object["name"] == "Shot(Clone)";
        return shots;
    }

    TempFolder _folder;
};

TEST_F(ControlsRun, KeysAndAPadSteerAndFireTheShip) {
    // Steering takes over at frame 72; a key held for 30 frames at 7 units a second crosses
    // to the right edge, the stick pushed fully left for 15 frames brings it half back.
    const std::vector<json> dump = Play("GameScene", 150,
                                        R"({"frame":75,"keydown":"Right"}
{"frame":105,"keyup":"Right"}
{"frame":110,"pad":"leftx","value":-1.0}
{"frame":125,"pad":"leftx","value":0}
{"frame":130,"padbutton":"a","down":true}
)");
    ASSERT_EQ(dump.size(), 150u);
    EXPECT_EQ(ShipAt(dump[74])[0], 0.0);
    EXPECT_EQ(ShipAt(dump[104])[0], 3.5);
    EXPECT_NEAR(ShipAt(dump[124])[0].get<double>(), 1.75, 1e-4);
    EXPECT_EQ(ShipAt(dump[140])[0], ShipAt(dump[124])[0]);
    EXPECT_EQ(FindObject(dump[140], "Player")["fields"]["PlayerController"]["_steeredBy"], "Pad");
    // Steered by keys it fires by itself: the first volley leaves as the key goes down.
    EXPECT_EQ(ShotsIn(dump[74]), 0);
    EXPECT_GT(ShotsIn(dump[80]), 0);
    EXPECT_EQ(FindObject(dump[100], "Canvas/MoveHint")["text"], "");
}

TEST_F(ControlsRun, ThePauseMenuIsWorkedByKeysAndByAPad) {
    const std::vector<json> keys = Play("GameScene", 140,
                                        R"({"frame":100,"key":"Escape"}
{"frame":110,"key":"Down"}
{"frame":111,"key":"Down"}
{"frame":120,"key":"Return"}
)");
    ASSERT_EQ(keys.size(), 140u);
    EXPECT_EQ(keys[99]["timeScale"], 1.0);
    EXPECT_EQ(keys[100]["timeScale"], 0.0);
    EXPECT_TRUE(FindObject(keys[100], "Canvas/PausePanel")["active"]);
    EXPECT_EQ(keys[105]["focus"], "Canvas/PausePanel/ResumeButton");
    EXPECT_EQ(keys[111]["focus"], "Canvas/PausePanel/QuitButton");
    EXPECT_EQ(keys[119]["scene"], "GameScene");
    EXPECT_EQ(keys[120]["scene"], "TitleScene");

    const std::vector<json> pad = Play("GameScene", 140,
                                       R"({"frame":100,"padbutton":"start","down":true}
{"frame":101,"padbutton":"start","down":false}
{"frame":110,"padbutton":"b","down":true}
)");
    EXPECT_TRUE(FindObject(pad[105], "Canvas/PausePanel")["active"]);
    EXPECT_FALSE(FindObject(pad[110], "Canvas/PausePanel")["active"]);
    EXPECT_EQ(pad[110]["timeScale"], 1.0);
    // A touch game shows no focus.
    for (const json& line : pad) {
        if (line["frame"] < 100) {
            EXPECT_FALSE(line.contains("focus")) << line["frame"];
        }
    }
}

TEST_F(ControlsRun, OptionsSetFromTheTitleAreKeptForTheNextRun) {
    // After the fade-in: down to OPTIONS, open it, the music's minus twice, then down to
    // the frame rate's switch.
    const std::vector<json> first = Play("TitleScene", 140,
                                         R"({"frame":70,"key":"Down"}
{"frame":71,"key":"Down"}
{"frame":72,"key":"Return"}
{"frame":80,"key":"Return"}
{"frame":81,"key":"Return"}
{"frame":90,"key":"Down"}
{"frame":91,"key":"Down"}
{"frame":92,"key":"Down"}
{"frame":93,"key":"Return"}
{"frame":100,"key":"Escape"}
)");
    ASSERT_EQ(first.size(), 140u);
    EXPECT_EQ(first[92]["focus"], "Canvas/OptionsPanel/ShowFps/Toggle");
    EXPECT_EQ(first.back()["records"], (json{{"MusicVolume", 8}, {"ShowFps", 1}}));
    EXPECT_FALSE(FindObject(first.back(), "Canvas/OptionsPanel")["active"]);

    const std::vector<json> second = Play("GameScene", 60, "");
    EXPECT_EQ(FindObject(second.back(), "Canvas/Fps")["text"], "60 FPS");
    const std::vector<json> title =
        Play("TitleScene", 80, R"({"frame":70,"press":"Canvas/OptionsButton"}
)");
    EXPECT_EQ(FindObject(title.back(), "Canvas/OptionsPanel/Music/Value")["text"], "8");
}

TEST_F(ControlsRun, DamagedSettingsTakeTheirDefaultsAndStayAsTheyWere) {
    {
        rt::RecordStore records(_folder.Path() / "save");
        records.SetInt("MusicVolume", 42);
        records.SetInt("AutoFire", 3);
        records.SetInt("ShowFps", -1);
        records.Save();
    }
    const std::vector<json> title =
        Play("TitleScene", 80, R"({"frame":70,"press":"Canvas/OptionsButton"}
)");
    const json& last = title.back();
    EXPECT_EQ(FindObject(last, "Canvas/OptionsPanel/Music/Value")["text"], "10");
    EXPECT_EQ(FindObject(last, "Canvas/OptionsPanel/AutoFire/Toggle/Text")["text"], "ON");
    EXPECT_EQ(FindObject(last, "Canvas/OptionsPanel/ShowFps/Toggle/Text")["text"], "OFF");
    EXPECT_EQ(last["records"], (json{{"AutoFire", 3}, {"MusicVolume", 42}, {"ShowFps", -1}}));
}

}  // namespace
}  // namespace scenario
