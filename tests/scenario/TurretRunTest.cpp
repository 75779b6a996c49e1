// The turrets of stage 3's first batteries under the autopilot's fire, read from the state
// dump of every frame: a turret still above the playfield, not yet shown, takes no hits, so
// none is destroyed out of sight; once shown, the ship's shots destroy them.

#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "DumpedRun.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

TEST(TurretRun, ATurretNotYetShownTakesNoHitsAndShownOnesFallToTheShots) {
    TempFolder folder;
    const DumpedRun run =
        RunDumped({"--headless", "--data", GameData, "--save-dir",
                   (folder.Path() / "save").string(), "--scene", "GameScene", "--stage", "3",
                   "--seed", "1", "--autopilot", "--invincible", "--frames", "900"},
                  {"--dump-tags", "GroundEnemy"});
    ASSERT_EQ(run.process.exitCode, 0) << run.process.err;

    std::map<long long, json> last;  // each turret's latest dumped state, by id
    int destroyed = 0;
    for (const json& line : run.lines) {
        std::map<long long, json> now;
        for (const json& turret : line["objects"]) {
            const long long id = turret["id"];
            const bool shown = turret["sprite"]["enabled"];
            // The shield fills at the turret's Begin and may only fall once it is shown.
            if (!shown && last.contains(id)) {
                EXPECT_GE(turret["fields"]["GroundEnemyController"]["_shield"].get<int>(),
                          last[id]["fields"]["GroundEnemyController"]["_shield"].get<int>())
                    << turret["path"] << " was hit before it was shown, frame " << line["frame"];
            }
            now[id] = turret;
        }
        for (const auto& [id, turret] : last) {
            if (now.contains(id)) continue;
            EXPECT_TRUE(turret["sprite"]["enabled"].get<bool>())
                << turret["path"] << " went before it was shown, frame " << line["frame"];
            ++destroyed;
        }
        last = std::move(now);
    }
    EXPECT_GE(destroyed, 3) << "the first battery fell to the shots";
}

}  // namespace
}  // namespace scenario
