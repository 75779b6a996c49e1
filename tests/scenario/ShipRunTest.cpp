// The first stage flown headless by the autopilot with the invincible option: the ship
// fires its volleys the whole way, its shots destroy enemies, and nothing it touches costs
// it a life.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

TEST(ShipRun, TheInvincibleShipFiresAndDestroysEnemiesThroughAMinuteWithoutBeingHit) {
    TempFolder folder;
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    const ProcessResult run = RunProcess(
        Game, {"--headless", "--data", GameData, "--scene", "GameScene", "--seed", "5",
               "--save-dir", (folder.Path() / "save").string(), "--frames", "3600", "--dump", dump,
               "--dump-every", "10", "--dump-tags", "Player", "--autopilot", "--invincible"});
    ASSERT_EQ(run.exitCode, 0) << run.err;

    int volleys = 0;
    int destroyed = 0;
    for (const nlohmann::json& line : ParseDump(ReadFile(dump))) {
        for (const nlohmann::json& event : line["events"]) {
            if (event["type"] != "sound") continue;
            if (event["effect"] == "Shot") ++volleys;
            // Only what the shots destroy explodes while the ship takes no hits.
            if (event["effect"] == "Explosion" || event["effect"] == "GroundExplosion") {
                ++destroyed;
            }
        }
        // Only a hit leads into the wait before a life is taken.
        const nlohmann::json& ship = FindObject(line, "Player")["fields"]["PlayerController"];
        ASSERT_NE(ship["_status"], "Wait") << "frame " << line["frame"];
        ASSERT_EQ(ship["_invincible"], false) << "frame " << line["frame"];
        ASSERT_EQ(line["timeScale"], 1) << "frame " << line["frame"];
    }
    // A volley every eighth frame from the ship's first steered frame on.
    EXPECT_GT(volleys, 3000 / 8);
    EXPECT_GT(destroyed, 0);
}

}  // namespace
}  // namespace scenario
