// The first and the last stage flown headless through the automation interface, their
// airborne enemies followed in the state dump frame by frame: every kind appears from each
// side the stage's spawners send it from, and each one's positions keep to its flight rules
// from the point where it emerged.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "DumpReading.h"
#include "GameProcess.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string Game = STRATOBLAST_BINARY;
const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

constexpr double Dt = 1.0 / 60.0;
constexpr double DegreesToRadians = 0.017453292;
// Float steps summed over seconds of flight stay well inside this.
constexpr double Tolerance = 0.02;

struct Sample {
    long long frame;
    double x, y;         // in the sky layer
    double wx, wy;       // in the world
    std::string status;  // the kind's _moveStatus, where it has one
};

struct Flight {
    int stage = 0;
    int kind = 0;
    std::vector<Sample> samples;
};

// The stages flown: the gentle first one and the last, which sends every kind.
constexpr int Stages[] = {1, 8};

const json& Ground(int stage) {
    static std::map<int, json> templates;
    if (!templates.contains(stage)) {
        templates[stage] =
            json::parse(ReadFile(GameData + "/templates/Stage" + std::to_string(stage) + ".json"));
    }
    return templates[stage]["object"]["children"][0];
}

// Frames until the ground reaches the mark where the stage music fades: every wave of the
// course has emerged by then. The ground starts scrolling in the scene's third frame.
long long FramesToFade(int stage) {
    const double speed = Ground(stage)["behaviours"][0]["fields"]["_speed"].get<double>();
    return 2 + static_cast<long long>(490.0 / speed * 60.0);
}

// The sides the stage's spawners send each kind from.
std::map<int, std::set<std::string>> SidesInData(int stage) {
    std::map<int, std::set<std::string>> sides;
    for (const json& child : Ground(stage)["children"]) {
        if (child.value("template", "") != "EnemySpawner") continue;
        const json& manager = child["overrides"]["EnemyManager"];
        const std::string kind = manager["_enemyTemplate"];
        sides[std::stoi(kind.substr(5))].insert(manager["_emergeDirection"].get<std::string>());
    }
    return sides;
}

double Number(const json& value) {
    return value.get<double>();
}

// The side an enemy came from, told by where it was placed.
std::string SideOf(const Sample& emerged) {
    if (emerged.x == -7.0) return "Left";
    if (emerged.x == 7.0) return "Right";
    return emerged.y > 0.0 ? "Front" : "Back";
}

class EnemyFlight : public testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const int stage : Stages) {
            TempFolder folder;
            const std::string dump = (folder.Path() / "dump.jsonl").string();
            // The ship takes no hits, so no game over freezes the run.
            const ProcessResult run =
                RunProcess(Game, {"--headless", "--data", GameData, "--scene", "GameScene",
                                  "--stage", std::to_string(stage), "--seed", "3", "--save-dir",
                                  (folder.Path() / "save").string(), "--frames",
                                  std::to_string(FramesToFade(stage)), "--dump", dump,
                                  "--dump-tags", "Enemy,Player", "--invincible"});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            for (const json& line : ParseDump(ReadFile(dump))) Read(stage, line);
        }
    }

    static void Read(int stage, const json& line) {
        const long long frame = line["frame"];
        for (const json& object : line["objects"]) {
            const std::string name = object["name"];
            if (name == "Player") {
                ships[{stage, frame}] = {Number(object["pos"][0]), Number(object["pos"][1])};
                continue;
            }
            Flight& flight = flights[{stage, object["id"].get<long long>()}];
            flight.stage = stage;
            flight.kind = std::stoi(name.substr(5));  // "EnemyN(Clone)"
            const json& fields = object["fields"].begin().value();
            flight.samples.push_back({frame, Number(object["local"][0]), Number(object["local"][1]),
                                      Number(object["pos"][0]), Number(object["pos"][1]),
                                      fields.contains("_moveStatus") ? fields["_moveStatus"] : ""});
        }
    }

    // Keyed by stage and object id, or stage and frame.
    static inline std::map<std::pair<int, long long>, Flight> flights;
    static inline std::map<std::pair<int, long long>, std::pair<double, double>> ships;
};

// Where the kinds with a fixed path stand after `ticks` frames, from where they emerged.
std::pair<double, double> PathOf(int kind, const Sample& start, int ticks) {
    const double t = ticks * Dt;
    const double x0 = start.x;
    const double y0 = start.y;
    switch (kind) {
        case 1:
            return {x0, y0 + 3.0 * t * (start.wy < 0.0 ? 1.0 : -1.0)};
        case 2:
            return {std::cos(180.0 * t * DegreesToRadians) * 4.5 * (x0 < 0.0 ? -1.0 : 1.0),
                    y0 + 4.0 * t * (y0 < 0.0 ? 1.0 : -1.0)};
        case 3:
            return {x0 + 3.0 * t * (x0 < 0.0 ? 1.0 : -1.0),
                    y0 + std::sin(60.0 * t * DegreesToRadians) * 15.0 * (y0 < 0.0 ? 1.0 : -1.0)};
        case 5: {
            // Four units a second, slowing by one each second down to one.
            double distance = 0.0;
            for (int i = 0; i < ticks; ++i) distance += std::max(1.0, 4.0 - i * Dt) * Dt;
            if (x0 >= 7.0) return {x0 - distance, y0};
            if (x0 <= -7.0) return {x0 + distance, y0};
            return {x0, y0 + distance * (y0 < 0.0 ? 1.0 : -1.0)};
        }
        case 7:
            return {x0, y0 + 6.0 * t * (y0 < 0.0 ? 1.0 : -1.0)};
        default:
            return {x0, y0};
    }
}

// How far the heading kinds fly in one frame in a status.
double StepOf(int kind, const std::string& status) {
    switch (kind) {
        case 4:
            return 6.0 * Dt;
        case 6:
        case 9:
            return 8.0 * Dt;
        case 8:
            return status == "Wait" ? 0.0 : 10.0 * Dt;
        case 10:
            return 5.0 * Dt;
        default:
            return 0.0;
    }
}

TEST_F(EnemyFlight, EveryKindComesFromEachOfItsSides) {
    std::map<int, std::map<int, std::set<std::string>>> sides;
    for (const auto& [key, flight] : flights) {
        sides[flight.stage][flight.kind].insert(SideOf(flight.samples[0]));
    }
    for (const int stage : Stages) {
        EXPECT_EQ(sides[stage], SidesInData(stage)) << "stage " << stage;
    }
    // The last stage sends all ten kinds.
    EXPECT_EQ(sides[8].size(), 10u);
}

TEST_F(EnemyFlight, FixedPathsKeepToTheirRulesFromTheirEmergePoint) {
    int checked = 0;
    for (const auto& [key, flight] : flights) {
        const long long id = key.second;
        if (StepOf(flight.kind, "") != 0.0) continue;
        // The first sample is where the spawner placed it; its path starts with its first Tick.
        const Sample& start = flight.samples[0];
        for (const Sample& sample : std::span(flight.samples).subspan(1)) {
            const auto [x, y] =
                PathOf(flight.kind, start, static_cast<int>(sample.frame - start.frame));
            ASSERT_NEAR(sample.x, x, Tolerance)
                << "Enemy" << flight.kind << " #" << id << " frame " << sample.frame;
            ASSERT_NEAR(sample.y, y, Tolerance)
                << "Enemy" << flight.kind << " #" << id << " frame " << sample.frame;
        }
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

TEST_F(EnemyFlight, HeadingKindsSetOffAtTheShipAndKeepTheirSpeed) {
    int checked = 0;
    for (const auto& [key, flight] : flights) {
        const long long id = key.second;
        if (StepOf(flight.kind, "") == 0.0 || flight.samples.size() < 2) continue;
        const Sample& start = flight.samples[0];
        const Sample& first = flight.samples[1];
        if (flight.kind != 9) {
            // Aimed at where the ship stood when it began.
            const auto [shipX, shipY] = ships.at({flight.stage, start.frame});
            const double aim = std::atan2(shipY - start.wy, shipX - start.wx);
            const double flown = std::atan2(first.y - start.y, first.x - start.x);
            EXPECT_NEAR(std::remainder(flown - aim, 2.0 * M_PI), 0.0, 1e-3)
                << "Enemy" << flight.kind << " #" << id;
        }
        for (std::size_t i = 1; i < flight.samples.size(); ++i) {
            const Sample& before = flight.samples[i - 1];
            const Sample& after = flight.samples[i];
            ASSERT_EQ(after.frame, before.frame + 1);
            const double step = std::hypot(after.x - before.x, after.y - before.y);
            ASSERT_NEAR(step, StepOf(flight.kind, before.status), 1e-3)
                << "Enemy" << flight.kind << " #" << id << " frame " << after.frame;
        }
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

}  // namespace
}  // namespace scenario
