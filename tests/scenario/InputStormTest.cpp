// Random pointer storms through the real binary over all four scenes: each case starts in
// one scene and storms on wherever the presses lead (title, select, game, its game-over
// panel and the house video, its pause menu, the options, ending, back to the title). A
// storm must not crash the game, no press may lead to two scene loads, a continue is never
// applied twice, and the game pauses only when asked to.
//
// Each storm runs twice, the same run both times (fixed seed, frame time and input): once
// dumping every frame with only the ship's object, which gives the scene, the clock's scale,
// the events and the records of each frame; once dumping every object at the frames around
// each game over, each continue and each finished video, which gives the game manager's
// lives, score and status there.
//
// The CTest form storms 20 000 frames in all; the long form sets STRATOBLAST_STORM_FRAMES
// (and STRATOBLAST_STORM_SEED for other storms), as docs/QUALITY.md shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "DumpedRun.h"
#include "GameProcess.h"
#include "InputStorm.h"

namespace scenario {
namespace {

using nlohmann::json;

const std::string GameData = std::string(STRATOBLAST_SOURCE_DIR) + "/data";

long long EnvironmentNumber(const char* name, long long fallback) {
    const char* text = std::getenv(name);
    return text != nullptr && *text != '\0' ? std::atoll(text) : fallback;
}

struct StormCase {
    const char* name;
    // Tells the cases' seeds apart.
    std::uint32_t number;
    const char* scene;
    // This case's part of the frames, in twentieths.
    int share;
    std::vector<std::string> options;
};

constexpr int Shares = 20;

// The game is stormed with and without the invincible option: a mortal ship loses its lives
// to the storm's steering and brings up the game-over panel, whose buttons the storm presses.
const StormCase Cases[] = {
    {"Title", 0, "TitleScene", 3, {}},
    {"Select", 1, "SelectScene", 3, {"--difficulty", "hard"}},
    {"GameInvincible",
     2,
     "GameScene",
     4,
     {"--invincible", "--difficulty", "normal", "--stage", "3"}},
    {"GameOverPanel", 3, "GameScene", 7, {"--difficulty", "easy"}},
    {"Ending", 4, "EndingScene", 3, {}},
};

// What the whole run of one storm saw, for the checks and the report line.
struct StormTally {
    int sceneLoads = 0;
    int gameOvers = 0;
    int continues = 0;
    int titles = 0;
    int pauses = 0;
};

bool Has(const std::vector<StormRelease>& releases, long long after, long long upTo,
         const ScreenRect& rect) {
    for (const StormRelease& r : releases) {
        if (r.frame > after && r.frame <= upTo && rect.Contains(r.x, r.y)) return true;
    }
    return false;
}

bool Has(const std::vector<StormClick>& clicks, long long after, long long upTo,
         const std::string& path) {
    for (const StormClick& c : clicks) {
        if (c.frame > after && c.frame <= upTo && c.path == path) return true;
    }
    return false;
}

bool Has(const std::vector<long long>& frames, long long after, long long upTo) {
    for (long long f : frames) {
        if (f > after && f <= upTo) return true;
    }
    return false;
}

class StormRun {
public:
    StormRun(const std::vector<StormTarget>& targets, const Storm& storm,
             const std::vector<json>& lines)
        : _targets(targets), _storm(storm), _lines(lines) {}

    // Each scene load after the first follows its screen's way on and has a press of its own
    // since the load before: the screen's start button, the panel's title button, or on the
    // ending a finger put down. The ship's clearing the last stage needs no press.
    void CheckSceneLoads(StormTally& tally) const {
        std::string scene;
        long long previous = -1;
        for (const json& line : _lines) {
            int loads = 0;
            for (const json& event : line["events"]) {
                if (event["type"] != "scene") continue;
                ++loads;
                const std::string next = event["name"];
                const long long frame = line["frame"];
                if (!scene.empty()) {
                    EXPECT_TRUE(Caused(scene, next, previous, frame))
                        << scene << " -> " << next << " at frame " << frame
                        << " with no press of its own since frame " << previous;
                    ++tally.sceneLoads;
                }
                scene = next;
                previous = frame;
            }
            EXPECT_LE(loads, 1) << "two scene loads in frame " << line["frame"];
        }
    }

    // A link button opens its page at once: each opened page has a release on a link
    // button, or a click on one, in its frame.
    void CheckLinks() const {
        for (const json& line : _lines) {
            const long long frame = line["frame"];
            for (const json& event : line["events"]) {
                if (event["type"] != "url") continue;
                bool pressed = false;
                for (const char* link : {"Canvas/WebButton", "Canvas/PrivacyButton"}) {
                    pressed = pressed ||
                              Has(_storm.releases, frame - 1, frame,
                                  FindTarget(_targets, "TitleScene", link).rect) ||
                              Has(_storm.clicks, frame - 1, frame, link);
                }
                EXPECT_TRUE(pressed) << "a page opened with no link pressed in frame " << frame;
            }
        }
    }

    // Records only ever rise; the player's options go up and down as the storm sets them.
    void CheckRecords() const {
        const std::set<std::string> options = {"MusicVolume", "EffectsVolume", "Fullscreen",
                                               "ShowFps", "AutoFire"};
        std::map<std::string, int> best;
        for (const json& line : _lines) {
            for (const auto& [key, value] : line["records"].items()) {
                if (options.contains(key)) continue;
                const int now = value;
                if (best.contains(key)) {
                    EXPECT_GE(now, best[key]) << key << " fell in frame " << line["frame"];
                }
                best[key] = now;
            }
        }
    }

    // A pause comes from the pause button or Escape, in the frame the clock froze.
    bool PauseAsked(long long frame) const {
        const char* const button = "Canvas/PauseButton";
        return Has(_storm.releases, frame - 1, frame,
                   FindTarget(_targets, "GameScene", button).rect) ||
               Has(_storm.clicks, frame - 1, frame, button) ||
               Has(_storm.escapes, frame - 1, frame);
    }

private:
    bool Caused(const std::string& from, const std::string& to, long long after,
                long long upTo) const {
        const auto button = [&](const char* path) {
            return Has(_storm.releases, after, upTo, FindTarget(_targets, from, path).rect) ||
                   Has(_storm.clicks, after, upTo, path);
        };
        if (from == "TitleScene" && to == "SelectScene") return button("Canvas/StartButton");
        if (from == "SelectScene" && to == "GameScene") return button("Canvas/StartButton");
        if (from == "SelectScene" && to == "TitleScene") {
            return button("Canvas/BackButton") || Has(_storm.escapes, after, upTo);
        }
        if (from == "GameScene" && to == "TitleScene") {
            return button("Canvas/ContinuePanel/TitleButton") ||
                   button("Canvas/PausePanel/QuitButton");
        }
        if (from == "EndingScene" && to == "TitleScene") return Has(_storm.downs, after, upTo);
        return from == "GameScene" && to == "EndingScene";
    }

    const std::vector<StormTarget>& _targets;
    const Storm& _storm;
    const std::vector<json>& _lines;
};

// One freeze of the game's clock: the frame it froze behind the game-over panel or the pause
// menu and the frame it ended, by a continue or a resume (the game scene running again) or by
// the title.
struct GameOver {
    long long frozen = 0;
    long long ended = -1;
};

std::vector<GameOver> FindGameOvers(const std::vector<json>& lines) {
    std::vector<GameOver> found;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const bool frozen = lines[i]["timeScale"] == 0;
        const bool wasFrozen = lines[i - 1]["timeScale"] == 0;
        const long long frame = lines[i]["frame"];
        if (frozen && !wasFrozen && lines[i]["scene"] == "GameScene") found.push_back({frame});
        if (!frozen && wasFrozen && !found.empty() && found.back().ended < 0) {
            found.back().ended = frame;
        }
    }
    return found;
}

std::vector<long long> VideoFinishes(const std::vector<json>& lines) {
    std::vector<long long> frames;
    for (const json& line : lines) {
        for (const json& event : line["events"]) {
            if (event["type"] == "video" && event["op"] == "finish")
                frames.push_back(line["frame"]);
        }
    }
    return frames;
}

int VideoShows(const std::vector<json>& lines, long long after, long long upTo) {
    int shows = 0;
    for (const json& line : lines) {
        const long long frame = line["frame"];
        if (frame <= after || frame > upTo) continue;
        for (const json& event : line["events"]) {
            shows += event["type"] == "video" && event["op"] == "show";
        }
    }
    return shows;
}

void PrintTo(const StormCase& storm, std::ostream* out) {
    *out << storm.name;
}

class InputStorms : public testing::TestWithParam<StormCase> {};

TEST_P(InputStorms, NoCrashOneSceneLoadAPressAndOneContinueAGameOver) {
    const StormCase& storm = GetParam();
    const long long frames =
        EnvironmentNumber("STRATOBLAST_STORM_FRAMES", 20000) * storm.share / Shares;
    const auto seed =
        static_cast<std::uint32_t>(EnvironmentNumber("STRATOBLAST_STORM_SEED", 1)) * 100 +
        storm.number;
    const std::vector<StormTarget> targets = ReadStormTargets(GameData);
    const Storm input = MakeStorm(targets, seed, frames, storm.scene);

    TempFolder folder;
    std::vector<std::string> args = {"--headless",
                                     "--data",
                                     GameData,
                                     "--scene",
                                     storm.scene,
                                     "--seed",
                                     std::to_string(seed),
                                     "--dt",
                                     "0.05",
                                     "--save-dir",
                                     (folder.Path() / "save").string(),
                                     "--frames",
                                     std::to_string(frames),
                                     "--input",
                                     folder.Write("storm.jsonl", input.script).string()};
    args.insert(args.end(), storm.options.begin(), storm.options.end());

    const DumpedRun every = RunDumped(args, {"--dump-tags", "Player"}, false);
    ASSERT_EQ(every.process.exitCode, 0) << every.process.err;
    ASSERT_EQ(SanitizerReport(every.process.err), "");
    ASSERT_EQ(every.lines.size(), static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < every.lines.size(); ++i) ASSERT_EQ(every.lines[i]["frame"], i);

    StormTally tally;
    const StormRun run(targets, input, every.lines);
    run.CheckSceneLoads(tally);
    run.CheckLinks();
    run.CheckRecords();

    // The second look: every object around each game over and each finished video.
    std::vector<GameOver> gameOvers = FindGameOvers(every.lines);
    const std::vector<long long> finishes = VideoFinishes(every.lines);
    std::vector<long long> wanted;
    const auto want = [&](long long frame) {
        if (frame >= 1 && every.lines[frame - 1]["scene"] == "GameScene" &&
            every.lines[frame]["scene"] == "GameScene") {
            wanted.insert(wanted.end(), {frame - 1, frame});
        }
    };
    for (const GameOver& over : gameOvers) {
        want(over.frozen);
        if (over.ended >= 0) want(over.ended);
    }
    for (long long frame : finishes) want(frame);
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    std::map<long long, json> full;
    if (!wanted.empty()) {
        const DumpedRun sampled = RunDumped(args, {"--dump-frames", FrameList(wanted)});
        ASSERT_EQ(sampled.process.exitCode, 0) << sampled.process.err;
        ASSERT_EQ(SanitizerReport(sampled.process.err), "");
        for (const json& line : sampled.lines) full[line["frame"]] = line;
        for (long long frame : wanted) {
            ASSERT_TRUE(full.contains(frame)) << frame;
            // The same run twice: the cheap look and the full one agree.
            ASSERT_EQ(full[frame]["scene"], every.lines[frame]["scene"]) << frame;
            ASSERT_EQ(full[frame]["timeScale"], every.lines[frame]["timeScale"]) << frame;
        }
    }
    const auto manager = [&](long long frame) -> const json& {
        const json* fields = BehaviourFields(full[frame], "GameManager", "GameManager");
        if (fields == nullptr)
            throw std::runtime_error("no game manager in frame " + std::to_string(frame));
        return *fields;
    };

    // The freezes behind the pause menu are the player's own: asked for, and ended by a resume
    // or the way to the title.
    const auto paused = [&](const GameOver& over) {
        return manager(over.frozen)["_status"] == "Pause";
    };
    for (const GameOver& over : gameOvers) {
        if (!paused(over)) continue;
        ++tally.pauses;
        EXPECT_TRUE(run.PauseAsked(over.frozen)) << "paused unasked in frame " << over.frozen;
        EXPECT_EQ(VideoShows(every.lines, over.frozen - 1, over.ended >= 0 ? over.ended : frames),
                  0)
            << "a video behind the pause menu of frame " << over.frozen;
    }
    std::erase_if(gameOvers, paused);
    for (const GameOver& over : gameOvers) {
        ++tally.gameOvers;
        const json& frozen = manager(over.frozen);
        EXPECT_EQ(frozen["_players"], 0) << "frame " << over.frozen;
        EXPECT_EQ(frozen["_status"], "GameOver") << "frame " << over.frozen;
        EXPECT_EQ(frozen["_panelAnswer"], "None") << "frame " << over.frozen;
        const long long end = over.ended >= 0 ? over.ended : frames;
        EXPECT_LE(VideoShows(every.lines, over.frozen - 1, end), 1)
            << "more than one video for the game over of frame " << over.frozen;
        if (over.ended < 0) continue;
        if (every.lines[over.ended]["scene"] != "GameScene") {
            ++tally.titles;
            EXPECT_EQ(every.lines[over.ended]["scene"], "TitleScene");
            continue;
        }
        ++tally.continues;
        const json& before = manager(over.ended - 1);
        const json& after = manager(over.ended);
        // With no video ready the continue restarts in the frame of its press.
        EXPECT_EQ(after["_panelAnswer"], "Continue") << "frame " << over.ended;
        EXPECT_EQ(after["_players"], 3) << "frame " << over.ended;
        EXPECT_EQ(after["_score"], frozen["_score"]) << "frame " << over.ended;
        EXPECT_EQ(after["_status"], before["_resumeStatus"]) << "frame " << over.ended;
        // The continue comes through the video: at its end when one was shown, otherwise in
        // the frame of the press.
        if (VideoShows(every.lines, over.frozen - 1, end) == 1) {
            EXPECT_TRUE(std::find(finishes.begin(), finishes.end(), over.ended) != finishes.end())
                << "the game went on at frame " << over.ended << " before its video ended";
        } else {
            const char* const button = "Canvas/ContinuePanel/ContinueButton";
            EXPECT_TRUE(Has(input.releases, over.ended - 1, over.ended,
                            FindTarget(targets, "GameScene", button).rect) ||
                        Has(input.clicks, over.ended - 1, over.ended, button))
                << "the game went on at frame " << over.ended << " with no continue pressed";
        }
    }
    // A video that ends outside a game over's own continue restarts nothing.
    for (long long frame : finishes) {
        const bool restart = std::any_of(gameOvers.begin(), gameOvers.end(),
                                         [&](const GameOver& o) { return o.ended == frame; });
        if (restart || !full.contains(frame)) continue;
        EXPECT_EQ(manager(frame)["_players"], manager(frame - 1)["_players"]) << "frame " << frame;
    }
    // Outside a game over there is no video to continue with.
    EXPECT_EQ(VideoShows(every.lines, -1, frames), [&] {
        int inside = 0;
        for (const GameOver& o : gameOvers) {
            inside += VideoShows(every.lines, o.frozen - 1, o.ended >= 0 ? o.ended : frames);
        }
        return inside;
    }());

    if (std::string(storm.name) == "GameOverPanel") {
        EXPECT_GE(tally.gameOvers, 1) << "the storm never lost the ship's lives";
    }
    std::cout << "storm " << storm.name << ": seed " << seed << ", " << frames << " frames, "
              << input.downs.size() << " presses, " << input.releases.size() << " releases, "
              << input.clicks.size() << " clicks, " << tally.sceneLoads << " scene loads, "
              << tally.gameOvers << " game overs, " << tally.continues << " continues, "
              << tally.titles << " back to the title, " << tally.pauses << " pauses\n";
}

INSTANTIATE_TEST_SUITE_P(Scenes, InputStorms, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<StormCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace scenario
