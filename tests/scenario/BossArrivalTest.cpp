// Each stage played headless through the automation interface until its boss has come and
// fought for a while: the dump shows the marker's boss entering the sky layer, its come-in
// from above the playfield, and its cycle of sweeps with the weapons of its kind. On the
// first stage the autopilot fights the boss to its end: the dump shows it worn down,
// fading out, and the stage cleared into the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

// The frame in which the stage's ground brings its boss marker to the top border, from
// the stage's own data: the ground starts scrolling in the scene's third frame.
long long ArrivalFrame(int stage) {
    const json stageTemplate =
        json::parse(ReadFile(GameData + "/templates/Stage" + std::to_string(stage) + ".json"));
    const json& ground = stageTemplate["object"]["children"][0];
    const double speed = ground["behaviours"][0]["fields"]["_speed"].get<double>();
    for (const json& child : ground["children"]) {
        if (child.value("template", "") != "BossMarker") continue;
        const double height = child["pos"][1].get<double>() - 7.5;
        return 2 + static_cast<long long>(height / speed * 60.0);
    }
    ADD_FAILURE() << "stage " << stage << " has no boss marker";
    return 0;
}

class BossArrival : public testing::TestWithParam<int> {};

TEST_P(BossArrival, TheBossComesInAndRunsItsCycle) {
    const int stage = GetParam();
    // A second before the boss comes, then twelve seconds of its fight.
    const long long from = ArrivalFrame(stage) - 60;
    const long long to = from + 13 * 60;
    std::string frames;
    for (long long f = from; f <= to; ++f) {
        if (f != from) frames += ',';
        frames += std::to_string(f);
    }
    TempFolder folder;
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    // The ship takes no hits, so no game over freezes the run.
    const ProcessResult run = RunProcess(Game, {"--headless",
                                                "--data",
                                                GameData,
                                                "--scene",
                                                "GameScene",
                                                "--stage",
                                                std::to_string(stage),
                                                "--invincible",
                                                "--seed",
                                                "7",
                                                "--save-dir",
                                                (folder.Path() / "save").string(),
                                                "--frames",
                                                std::to_string(to + 1),
                                                "--dump",
                                                dump,
                                                "--dump-frames",
                                                frames,
                                                "--dump-tags",
                                                "BossCore,Bullet"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    const std::string bossName = "Boss" + std::to_string(stage) + "(Clone)";
    struct Sample {
        double x, y;
        std::string status;
    };
    std::vector<Sample> boss;
    std::set<std::string> weapons;
    for (const json& line : ParseDump(ReadFile(dump))) {
        for (const json& object : line["objects"]) {
            const std::string name = object["name"];
            if (name == bossName) {
                EXPECT_EQ(object["path"], "SkyManager/" + bossName);
                const json& fields = object["fields"].begin().value();
                boss.push_back({object["pos"][0].get<double>(), object["pos"][1].get<double>(),
                                fields["_moveStatus"]});
            } else if (name == "Laser(Clone)" || name == "WaveCannon(Clone)" ||
                       name == "PlasmaCannon(Clone)") {
                weapons.insert(name.substr(0, name.find('(')));
            }
        }
    }
    ASSERT_GT(boss.size(), 11u * 60u) << "the boss came too late or not at all";

    // Placed above the top border on its first Tick, then down at 3 units a second to 5.
    EXPECT_NEAR(boss[1].y, 9.5 - 3.0 / 60.0, 1e-4);
    EXPECT_LE(std::abs(boss[1].x), 3.0 + 1e-6);
    const auto attack = std::find_if(boss.begin(), boss.end(),
                                     [](const Sample& s) { return s.status == "Attack"; });
    ASSERT_NE(attack, boss.end());
    EXPECT_NEAR(static_cast<double>(attack - boss.begin()), 1.0 + 1.5 * 60.0, 2.0);
    EXPECT_LE(attack->y, 5.0);

    // The cycle: sweeps across the sky and, for the armed kinds, their own weapons.
    double lowest = attack->x;
    double highest = attack->x;
    for (auto s = attack; s != boss.end(); ++s) {
        lowest = std::min(lowest, s->x);
        highest = std::max(highest, s->x);
    }
    EXPECT_GT(highest - lowest, 2.0);
    const std::vector<std::set<std::string>> kinds = {
        {"Laser"}, {"WaveCannon"}, {}, {"PlasmaCannon"}, {"Laser"}, {}, {}, {}};
    if (stage == 8) {
        EXPECT_FALSE(weapons.empty());
        EXPECT_FALSE(weapons.contains("Laser"));
    } else {
        EXPECT_EQ(weapons, kinds[stage - 1]);
    }
}

TEST(BossDestroyed, TheAutopilotWearsTheFirstBossDownAndTheNextStageStarts) {
    TempFolder folder;
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    const ProcessResult run =
        RunProcess(Game, {"--headless", "--data", GameData, "--scene", "GameScene", "--stage", "1",
                          "--autopilot", "--invincible", "--seed", "3", "--save-dir",
                          (folder.Path() / "save").string(), "--frames", "19000", "--dump", dump,
                          "--dump-tags", "BossCore"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    int lastLife = 0;
    long long destroyedAt = -1;
    long long removedAt = -1;
    long long nextStageAt = -1;
    double alpha = 1.0;
    for (const json& line : ParseDump(ReadFile(dump))) {
        const long long frame = line["frame"];
        const json* boss = nullptr;
        for (const json& object : line["objects"]) {
            if (object["name"] == "Boss1(Clone)") boss = &object;
        }
        if (boss != nullptr) {
            const json& fields = (*boss)["fields"]["Boss1Controller"];
            const int life = fields["_life"];
            if (lastLife != 0) {
                EXPECT_LE(life, lastLife);
            }
            lastLife = life;
            if (fields["_moveStatus"] == "Destroy") {
                if (destroyedAt < 0) {
                    destroyedAt = frame;
                    EXPECT_FALSE(boss->contains("shape"));
                }
                // It fades from the frame after the destroying hit.
                const double a = (*boss)["sprite"]["color"][3];
                if (frame > destroyedAt) {
                    EXPECT_LT(a, alpha);
                }
                alpha = a;
            }
        } else if (destroyedAt >= 0 && removedAt < 0) {
            removedAt = frame;
        }
        for (const json& event : line["events"]) {
            if (removedAt >= 0 && nextStageAt < 0 && event == json{{"type", "save"}}) {
                nextStageAt = frame;
            }
        }
    }
    ASSERT_GE(destroyedAt, 0) << "the boss was not destroyed; its life ended at " << lastLife;
    EXPECT_LE(lastLife, 0);
    // Five seconds of fading, then three of waiting before the next stage is saved and begun.
    EXPECT_NEAR(static_cast<double>(removedAt - destroyedAt), 5.0 * 60.0, 2.0);
    EXPECT_NEAR(static_cast<double>(nextStageAt - removedAt), 3.0 * 60.0, 3.0);
}

INSTANTIATE_TEST_SUITE_P(EightStages, BossArrival, testing::Range(1, 9),
                         [](const auto& info) { return "Stage" + std::to_string(info.param); });

}  // namespace
}  // namespace scenario
