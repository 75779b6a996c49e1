// The eight stage templates the game ships, read as authored: each rides its own ground with
// turrets, wave spawners and one boss marker that brings its boss after the boss music has
// started, and together the stages send every enemy kind, turret kind and boss, from every
// side and at both kinds of emerge position. Pylons stand only on the later grounds.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

namespace gametest {
namespace {

using nlohmann::json;

constexpr int StageCount = 8;

json Template(const std::string& name) {
    std::ifstream file(STRATOBLAST_TEST_DIR "/../data/templates/" + name + ".json");
    std::stringstream text;
    text << file.rdbuf();
    return json::parse(text.str());
}

json Stage(int number) {
    return Template("Stage" + std::to_string(number));
}

// What one stage holds, gathered from its ground's children.
struct Content {
    double speed = 0;
    std::set<std::string> grounds;
    std::map<std::string, int> turrets;  // by kind
    int pylons = 0;
    std::set<std::string> enemies;
    std::map<std::string, int> directions;  // spawners by emerge direction
    std::set<std::string> positions;
    std::vector<std::string> bosses;
    std::vector<double> bossScroll;  // where each marker reaches the top border
};

Content Read(int number) {
    const json stage = Stage(number);
    EXPECT_EQ(stage["object"]["name"], "Stage" + std::to_string(number));
    const json& ground = stage["object"]["children"].at(0);
    EXPECT_EQ(ground["name"], "Ground");
    const json& manager = ground["behaviours"].at(0);
    EXPECT_EQ(manager["type"], "GroundManager");
    Content content;
    content.speed = manager["fields"]["_speed"];
    for (const json& child : ground["children"]) {
        const std::string kind = child.value("template", "");
        if (kind.starts_with("Ground")) {
            content.grounds.insert(kind);
        } else if (kind == "Pylon") {
            ++content.pylons;
        } else if (kind.starts_with("Turret")) {
            ++content.turrets[kind];
        } else if (kind == "EnemySpawner") {
            const json& wave = child["overrides"]["EnemyManager"];
            content.enemies.insert(wave["_enemyTemplate"].get<std::string>());
            ++content.directions[wave["_emergeDirection"].get<std::string>()];
            content.positions.insert(wave["_emergePosition"].get<std::string>());
            EXPECT_GT(wave["_count"].get<int>(), 0) << child["name"];
        } else if (kind == "BossMarker") {
            content.bosses.push_back(child["overrides"]["BossManager"]["_bossTemplate"]);
            content.bossScroll.push_back(child["pos"][1].get<double>() - 7.5);
        } else {
            ADD_FAILURE() << "stage " << number << " holds an unknown piece " << child.dump();
        }
    }
    return content;
}

TEST(StageContent, EveryStageRidesItsOwnGroundWithTurretsWavesAndOneBoss) {
    double previousSpeed = 0;
    for (int number = 1; number <= StageCount; ++number) {
        SCOPED_TRACE("stage " + std::to_string(number));
        const Content stage = Read(number);
        EXPECT_EQ(stage.grounds, std::set<std::string>{"Ground" + std::to_string(number)});
        EXPECT_FALSE(stage.turrets.empty());
        EXPECT_TRUE(stage.directions.contains("Front"));
        for (const auto& [direction, spawners] : stage.directions) {
            EXPECT_TRUE(direction == "Front" || direction == "Back" || direction == "Left" ||
                        direction == "Right")
                << direction;
        }
        ASSERT_EQ(stage.bosses, std::vector<std::string>{"Boss" + std::to_string(number)});
        // The marker brings the boss once the fade (five seconds from scroll 490) has ended
        // and the boss music has started (from 510), and before the stage goes at 530.
        const double music = std::max(510.0, 490.0 + 5.0 * stage.speed);
        EXPECT_GT(stage.bossScroll[0], music);
        EXPECT_LT(stage.bossScroll[0], 530.0);
        // No later stage scrolls slower; between two and three minutes to the boss.
        EXPECT_GE(stage.speed, previousSpeed);
        previousSpeed = stage.speed;
        EXPECT_GE(stage.bossScroll[0] / stage.speed, 110.0);
        EXPECT_LE(stage.bossScroll[0] / stage.speed, 185.0);
    }
}

TEST(StageContent, TheStagesTogetherSendEveryKindFromEverySide) {
    std::set<std::string> enemies, turrets, directions, positions;
    for (int number = 1; number <= StageCount; ++number) {
        const Content stage = Read(number);
        enemies.insert(stage.enemies.begin(), stage.enemies.end());
        for (const auto& [kind, count] : stage.turrets) turrets.insert(kind);
        for (const auto& [direction, count] : stage.directions) directions.insert(direction);
        positions.insert(stage.positions.begin(), stage.positions.end());
    }
    std::set<std::string> kinds;
    for (int kind = 1; kind <= 10; ++kind) kinds.insert("Enemy" + std::to_string(kind));
    EXPECT_EQ(enemies, kinds);
    EXPECT_EQ(turrets, (std::set<std::string>{"Turret1", "Turret2", "Turret3"}));
    EXPECT_EQ(directions, (std::set<std::string>{"Back", "Front", "Left", "Right"}));
    EXPECT_EQ(positions, (std::set<std::string>{"Point", "Random"}));
}

TEST(StageContent, APylonIsSolid) {
    // The ship's shots stop at it and the ship loses a life on it by its tag; the trigger
    // shape is what they meet.
    const json pylon = Template("Pylon")["object"];
    EXPECT_EQ(pylon["tag"], "Obstacle");
    EXPECT_TRUE(pylon["shape"].contains("box"));
    EXPECT_EQ(pylon["sprite"]["layer"], 1) << "it stands on the ground with the turrets";
}

TEST(StageContent, TheFirstStageIsAGentleStartAndTheLastTheFullest) {
    const Content first = Read(1);
    const Content last = Read(StageCount);
    EXPECT_LE(first.enemies.size(), 4u);
    EXPECT_EQ(first.pylons, 0);
    EXPECT_GT(last.pylons, 0);
    EXPECT_EQ(last.enemies.size(), 10u);
    // Enough turrets on the first stage for the booster, the rapid fire and a pair of pods.
    int turrets = 0;
    for (const auto& [kind, count] : first.turrets) turrets += count;
    EXPECT_GE(turrets, 30);
    // Waves and turrets come more often on the last stage.
    const auto pace = [](const Content& stage) {
        int pieces = 0;
        for (const auto& [kind, count] : stage.turrets) pieces += count;
        for (const auto& [direction, count] : stage.directions) pieces += count;
        return pieces / (stage.bossScroll[0] / stage.speed);
    };
    EXPECT_GT(pace(last), 1.5 * pace(first));
}

}  // namespace
}  // namespace gametest
