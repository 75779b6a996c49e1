// One scripted game of stage 1 on Easy played through the automation interface: the finger
// steers the ship under the stage's turrets one after another and fires at them, the enemies'
// bullets keep hitting it, each game over is answered by the continue button until the tenth
// turret has dropped a booster and the ship has picked it up, and the next game over returns
// to the title. The run is deterministic for its seed; its frames are read twice: every frame
// with the ship and the items, and the moments that matter again with the whole scene.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

const std::string ContinueButton = "Canvas/ContinuePanel/ContinueButton";
const std::string TitleButton = "Canvas/ContinuePanel/TitleButton";

constexpr double PixelsPerUnit = 60.0;  // 960 pixels for the camera's 16 units
constexpr double NormalGain = 1.25;
constexpr double MoveRangeX = 3.5;
constexpr double Tolerance = 1e-3;
// The frames from a hit to the life it takes: sixty float steps of 1/60 second add up to just
// under the one second of the wait, so it ends on the sixty-first.
constexpr long long LifeTaken = 61;

// Stage 1's first ten turrets as its data lays them out: the second after the stage starts
// at which each comes on screen, its x on the ground and the hits it takes (its shield, and
// one more that destroys it).
struct Turret {
    double time;
    double x;
    int hits;
};

json ReadJson(const std::string& path) {
    return json::parse(ReadFile(GameData + path));
}

std::vector<Turret> FirstTurrets() {
    const json ground = ReadJson("/templates/Stage1.json")["object"]["children"][0];
    const double speed = ground["behaviours"][0]["fields"]["_speed"];
    std::vector<Turret> turrets;
    for (const json& child : ground["children"]) {
        const std::string kind = child.value("template", "");
        if (!kind.starts_with("Turret")) continue;
        const int shield = ReadJson("/assets/" + kind + "Data.json")["fields"]["_shield"];
        turrets.push_back(
            {(child["pos"][1].get<double>() - 7.5) / speed, child["pos"][0], shield + 1});
    }
    std::stable_sort(turrets.begin(), turrets.end(),
                     [](const Turret& a, const Turret& b) { return a.time < b.time; });
    turrets.resize(10);
    return turrets;
}

const std::vector<Turret> Turrets = FirstTurrets();
// The ground shifts against the ship at this rate, so a turret at ground x is straight above
// the ship when the ship's x is x / (1 + rate).
constexpr double GroundWidthRate = 0.7;

// This seed's game: the frames at which the panel is answered, and the second continue's
// rewarded video, which holds the game still from the game over (frame 4562) to its end; the
// clock runs again from the frame after.
constexpr long long FirstContinue = 3198;
constexpr long long SecondContinue = 4582;
constexpr long long VideoFreezeFrom = 4562;
constexpr long long VideoEnd = 5482;
constexpr long long ReturnToTitle = 6523;
constexpr long long FirstPress = 80;

// Scripted finger: presses, drags and lifts in screen pixels.
class Finger {
public:
    void Down(long long frame, double x, double y) { Add(frame, "down", x, y); }
    void Up(long long frame) { Add(frame, "up", 270, 300); }

    // Presses at (x, y) and drags the ship by (dx, dy) world units over `steps` frames.
    long long Drag(long long frame, double x, double y, double dx, double dy, int steps) {
        Down(frame, x, y);
        for (int i = 1; i <= steps; ++i) {
            const double part = static_cast<double>(i) / steps;
            Add(frame + i, "move", x + dx / NormalGain * PixelsPerUnit * part,
                y - dy / NormalGain * PixelsPerUnit * part);
        }
        Up(frame + steps + 1);
        return frame + steps + 2;
    }

    // Pushes the ship into the bottom-left corner of its move range, whatever its position,
    // then drags it to world x `shipX` and keeps the finger down there.
    long long MoveTo(long long frame, double shipX) {
        Up(frame);
        frame = Drag(frame + 1, 270, 300, -5, -4, 8);
        frame = Drag(frame, 270, 300, -5, -4, 8);
        frame = Drag(frame, 20, 300, shipX + MoveRangeX, 0, 8);
        Down(frame, 270, 300);
        return frame;
    }

    void Press(long long frame, const std::string& button) {
        _lines.push_back({{"frame", frame}, {"press", button}});
    }

    std::string Text() {
        std::stable_sort(_lines.begin(), _lines.end(), [](const json& a, const json& b) {
            return a["frame"].get<long long>() < b["frame"].get<long long>();
        });
        std::string text;
        for (const json& line : _lines) text += line.dump() + "\n";
        return text;
    }

private:
    void Add(long long frame, const char* kind, double x, double y) {
        _lines.push_back({{"frame", frame}, {"pointer", kind}, {"x", x}, {"y", y}});
    }

    std::vector<json> _lines;
};

// The frame at which a turret placed for second `time` comes on screen, counting the frames
// the video held the game still.
long long OnScreen(double time) {
    long long frame = static_cast<long long>(1 + 60 * time);
    if (frame - 40 > VideoFreezeFrom) frame += VideoEnd + 1 - VideoFreezeFrom;
    return frame;
}

std::string Script() {
    Finger finger;
    finger.Down(FirstPress, 270, 300);
    long long frame = FirstPress + 1;
    for (const Turret& turret : Turrets) {
        const long long start = std::max(OnScreen(turret.time) - 40, frame + 1);
        frame = finger.MoveTo(start, turret.x / (1 + GroundWidthRate)) + 40 + 12 * turret.hits;
    }
    finger.Press(FirstContinue, ContinueButton);
    finger.Press(SecondContinue, ContinueButton);
    finger.Press(ReturnToTitle, TitleButton);
    return finger.Text();
}

const json& Ship(const json& line) {
    return FindObject(line, "Player");
}

const json& ShipFields(const json& line) {
    return Ship(line)["fields"]["PlayerController"];
}

bool HasEvent(const json& line, const json& wanted) {
    return std::find(line["events"].begin(), line["events"].end(), wanted) != line["events"].end();
}

bool HasSound(const json& line, const char* effect) {
    return HasEvent(line, {{"type", "sound"}, {"effect", effect}});
}

class CombatRun : public testing::Test {
protected:
    static void SetUpTestSuite() {
        TempFolder folder;
        const std::string input = folder.Write("input.jsonl", Script()).string();
        const auto run = [&](const std::string& name, std::vector<std::string> dumpArgs) {
            const std::string dump = (folder.Path() / name).string();
            std::vector<std::string> args = {"--headless",
                                             "--data",
                                             GameData,
                                             "--scene",
                                             "GameScene",
                                             "--difficulty",
                                             "easy",
                                             "--seed",
                                             "1",
                                             "--save-dir",
                                             (folder.Path() / name).string() + ".save",
                                             "--frames",
                                             "7000",
                                             "--exit-on-scene",
                                             "TitleScene",
                                             "--input",
                                             input,
                                             "--dump",
                                             dump};
            args.insert(args.end(), dumpArgs.begin(), dumpArgs.end());
            const ProcessResult result = RunProcess(Game, args);
            EXPECT_EQ(result.exitCode, 0) << result.err;
            return ParseDump(ReadFile(dump));
        };
        frames = run("ship.jsonl", {"--dump-tags", "Player,ItemBooster"});
        ASSERT_FALSE(frames.empty());
        // The last frame is the title's.
        for (long long frame = 1; frame + 1 < static_cast<long long>(frames.size()); ++frame) {
            const json& line = frames[frame];
            if (ShipFields(line)["_status"] == "Wait" &&
                ShipFields(frames[frame - 1])["_status"] != "Wait") {
                hits.push_back(frame);
            }
            if (line["timeScale"] == 0 && frames[frame - 1]["timeScale"] == 1) {
                gameOvers.push_back(frame);
            }
            if (line["timeScale"] == 1 && frames[frame - 1]["timeScale"] == 0) {
                restarts.push_back(frame);
            }
        }
        // The moments that matter, again with the whole scene: the frames around each life
        // taken, each game over and each restart.
        std::set<long long> moments(gameOvers.begin(), gameOvers.end());
        moments.insert(restarts.begin(), restarts.end());
        for (const long long hit : hits) {
            moments.insert(hit + LifeTaken - 1);
            moments.insert(hit + LifeTaken);
        }
        std::ostringstream list;
        for (const long long moment : moments) list << (list.tellp() > 0 ? "," : "") << moment;
        for (json& line : run("scene.jsonl", {"--dump-frames", list.str()})) {
            const long long frame = line["frame"];
            scene[frame] = std::move(line);
        }
    }

    static const json& Manager(long long frame) {
        return FindObject(scene.at(frame), "GameManager")["fields"]["GameManager"];
    }

    static inline std::vector<json> frames;  // index = frame
    static inline std::map<long long, json> scene;
    static inline std::vector<long long> hits;
    static inline std::vector<long long> gameOvers;
    static inline std::vector<long long> restarts;
};

TEST_F(CombatRun, TheShipFollowsTheFingerWithItsGainAndFiresAVolleyEveryEighthFrame) {
    // The finger lifts for the first time to steer under the first turret, presses again and
    // drags the ship by (-5, -4) in eight steps: each step moves the finger by (-0.5, -0.4)
    // world units and the ship by the gain of 1.25 times that.
    const long long lift = std::max(OnScreen(Turrets[0].time) - 40, FirstPress + 2);
    const long long press = lift + 1;
    const json before = Ship(frames[press])["pos"];
    const json after = Ship(frames[press + 1])["pos"];
    EXPECT_NEAR(after[0].get<double>() - before[0].get<double>(), -5.0 / 8, Tolerance);
    EXPECT_NEAR(after[1].get<double>() - before[1].get<double>(), -4.0 / 8, Tolerance);

    // From the first press until the finger first lifts: a volley at once, then every 8th.
    for (long long frame = FirstPress; frame < lift; ++frame) {
        EXPECT_EQ(HasSound(frames[frame], "Shot"), (frame - FirstPress) % 8 == 0)
            << "frame " << frame;
    }
    // Every new press of the steered ship fires in its first frame.
    EXPECT_TRUE(HasSound(frames[press], "Shot"));
}

TEST_F(CombatRun, TheTenthTurretDropsABoosterThatTheShipCarries) {
    int groundExplosions = 0;
    long long drop = 0;
    for (const json& line : frames) {
        if (HasSound(line, "GroundExplosion") && ++groundExplosions == 10) {
            drop = line["frame"];
            break;
        }
        for (const json& object : line["objects"]) {
            EXPECT_NE(object["tag"], "ItemBooster") << "frame " << line["frame"];
        }
    }
    ASSERT_GT(drop, 0) << "only " << groundExplosions << " turrets destroyed";
    const json& dropped = FindObject(frames[drop], "SkyManager/ItemBooster(Clone)");
    EXPECT_EQ(dropped["tag"], "ItemBooster");

    long long pickup = 0;
    for (long long frame = drop; frame < static_cast<long long>(frames.size()); ++frame) {
        if (HasSound(frames[frame], "PowerUp")) {
            pickup = frame;
            break;
        }
    }
    ASSERT_GT(pickup, 0);
    const json& carried = FindObject(frames[pickup], "Player/ItemBooster(Clone)");
    const json& ship = Ship(frames[pickup]);
    EXPECT_NEAR(carried["pos"][0].get<double>(), ship["pos"][0].get<double>(), Tolerance);
    EXPECT_NEAR(carried["pos"][1].get<double>(), ship["pos"][1].get<double>() - 0.375, Tolerance);
    EXPECT_EQ(ShipFields(frames[pickup])["_itemBooster"], "Player/ItemBooster(Clone)");
    EXPECT_EQ(ShipFields(frames[pickup])["_moveSpeed"], 1.5);

    // The next hit takes the booster away with the normal gain.
    const auto hit =
        std::find_if(hits.begin(), hits.end(), [&](long long h) { return h > pickup; });
    ASSERT_NE(hit, hits.end());
    EXPECT_EQ(ShipFields(frames[*hit])["_moveSpeed"], NormalGain);
    EXPECT_TRUE(ShipFields(frames[*hit + 1])["_itemBooster"].is_null());
    for (const json& object : frames[*hit + 1]["objects"]) EXPECT_NE(object["tag"], "ItemBooster");
}

TEST_F(CombatRun, AHitSendsTheShipDownHalfSeenAndTakesALifeASecondLater) {
    ASSERT_EQ(hits.size(), 9u) << "three lives, lost three times";
    for (const long long hit : hits) {
        SCOPED_TRACE("hit at frame " + std::to_string(hit));
        const json& ship = Ship(frames[hit]);
        EXPECT_EQ(ship["pos"][0], Ship(frames[hit - 1])["pos"][0]);
        EXPECT_EQ(ship["pos"][1], -8.0);
        EXPECT_EQ(ship["sprite"]["color"][3], 0.5);
        EXPECT_EQ(ShipFields(frames[hit])["_invincible"], true);
        EXPECT_TRUE(HasSound(frames[hit], "Explosion"));
        const int lives = Manager(hit + LifeTaken - 1)["_players"];
        EXPECT_EQ(ShipFields(frames[hit + LifeTaken - 1])["_status"], "Wait");
        EXPECT_EQ(Manager(hit + LifeTaken)["_players"], lives - 1);
        EXPECT_NE(ShipFields(frames[hit + LifeTaken])["_status"], "Wait");
    }
}

TEST_F(CombatRun, TheLastLifeFreezesTheGameUnderThePanelUntilAContinueGivesThreeMore) {
    ASSERT_EQ(gameOvers.size(), 3u);
    ASSERT_EQ(restarts.size(), 2u);
    restarts.push_back(frames.back()["frame"]);  // the title button's frame
    for (size_t i = 0; i < gameOvers.size(); ++i) {
        const long long over = gameOvers[i];
        SCOPED_TRACE("game over at frame " + std::to_string(over));
        EXPECT_EQ(over, hits[3 * i + 2] + LifeTaken) << "one second after the last hit";
        EXPECT_TRUE(HasEvent(frames[over],
                             {{"type", "banner"}, {"op", "request"}, {"position", "Bottom"}}));
        EXPECT_EQ(Manager(over)["_status"], "GameOver");
        EXPECT_EQ(Manager(over)["_players"], 0);
        EXPECT_TRUE(FindObject(scene.at(over), "Canvas/ContinuePanel")["active"]);
        // Frozen: the ship waits at the bottom until the clock runs again.
        for (long long frame = over; frame < restarts[i]; ++frame) {
            ASSERT_EQ(ShipFields(frames[frame])["_status"], "InitAutoPlay") << frame;
        }
    }
    for (size_t i = 0; i < 2; ++i) {
        const long long restart = restarts[i];
        SCOPED_TRACE("continue resumed at frame " + std::to_string(restart));
        EXPECT_EQ(Manager(restart)["_players"], 3);
        EXPECT_EQ(Manager(restart)["_status"], "StartGame");
        EXPECT_FALSE(FindObject(scene.at(restart), "Canvas/ContinuePanel")["active"]);
        // The ship climbs in on the first frame its own step sees the clock run.
        EXPECT_TRUE(HasSound(frames[restart], "Go") || HasSound(frames[restart + 1], "Go"));
    }
    // The first continue came before any video was ready, the second one waited for its end.
    EXPECT_EQ(restarts[0], FirstContinue);
    EXPECT_TRUE(HasEvent(frames[SecondContinue], {{"type", "video"}, {"op", "show"}}));
    EXPECT_EQ(restarts[1], VideoEnd);
}

TEST_F(CombatRun, TheTitleButtonSavesTheHighScoreAndLeavesTheClearStage) {
    const json& last = frames.back();
    EXPECT_EQ(last["frame"], ReturnToTitle);
    EXPECT_EQ(last["scene"], "TitleScene");
    EXPECT_EQ(last["timeScale"], 1);
    EXPECT_TRUE(HasEvent(last, {{"type", "save"}}));
    EXPECT_TRUE(HasEvent(last, {{"type", "scene"}, {"name", "TitleScene"}}));
    const int score = Manager(gameOvers.back())["_score"];
    EXPECT_GT(score, 0);
    // Stage 1 was never cleared: the stored clear stage keeps its absent value.
    EXPECT_EQ(last["records"], (json{{"HighScoreEasy", score}}));
}

}  // namespace
}  // namespace scenario
