// The first stage flown headless through the automation interface, its airborne enemies
// followed in the state dump frame by frame: every kind appears from each side the stage
// sends it from, and each one's positions keep to its flight rules from the point where it
// emerged.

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
    int kind = 0;
    std::vector<Sample> samples;
};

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
        TempFolder folder;
        const std::string dump = (folder.Path() / "dump.jsonl").string();
        // The ship takes no hits, so no game over freezes the run.
        const ProcessResult run = RunProcess(
            Game, {"--headless", "--data", GameData, "--scene", "GameScene", "--stage", "1",
                   "--seed", "3", "--save-dir", (folder.Path() / "save").string(), "--frames",
                   "9300", "--dump", dump, "--dump-tags", "Enemy,Player", "--invincible"});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        for (const json& line : ParseDump(ReadFile(dump))) Read(line);
    }

    static void Read(const json& line) {
        const long long frame = line["frame"];
        for (const json& object : line["objects"]) {
            const std::string name = object["name"];
            if (name == "Player") {
                ships[frame] = {Number(object["pos"][0]), Number(object["pos"][1])};
                continue;
            }
            Flight& flight = flights[object["id"].get<long long>()];
            flight.kind = std::stoi(name.substr(5));  // "EnemyN(Clone)"
            const json& fields = object["fields"].begin().value();
            flight.samples.push_back({frame, Number(object["local"][0]), Number(object["local"][1]),
                                      Number(object["pos"][0]), Number(object["pos"][1]),
                                      fields.contains("_moveStatus") ? fields["_moveStatus"] : ""});
        }
    }

    static inline std::map<long long, Flight> flights;
    static inline std::map<long long, std::pair<double, double>> ships;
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
    std::map<int, std::set<std::string>> sides;
    for (const auto& [id, flight] : flights) sides[flight.kind].insert(SideOf(flight.samples[0]));
    const std::map<int, std::set<std::string>> expected = {
        {1, {"Front", "Back"}},
        {2, {"Front", "Back", "Left", "Right"}},
        {3, {"Front", "Back", "Left", "Right"}},
        {4, {"Front", "Left", "Right"}},
        {5, {"Front", "Back", "Left", "Right"}},
        {6, {"Front", "Left", "Right"}},
        {7, {"Front", "Back"}},
        {8, {"Front"}},
        {9, {"Front", "Back"}},
        {10, {"Front", "Back", "Left", "Right"}},
    };
    EXPECT_EQ(sides, expected);
}

TEST_F(EnemyFlight, FixedPathsKeepToTheirRulesFromTheirEmergePoint) {
    int checked = 0;
    for (const auto& [id, flight] : flights) {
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
    for (const auto& [id, flight] : flights) {
        if (StepOf(flight.kind, "") == 0.0 || flight.samples.size() < 2) continue;
        const Sample& start = flight.samples[0];
        const Sample& first = flight.samples[1];
        if (flight.kind != 9) {
            // Aimed at where the ship stood when it began.
            const auto [shipX, shipY] = ships.at(start.frame);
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
