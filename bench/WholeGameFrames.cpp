// The frame thread over a whole game, as a window on a machine without a graphics card runs
// it: the shipped game from the title through the select screen, all eight stages on Hard
// flown by the autopilot (invincible), the ending and back to the title, with its real
// sounds and a real record store in a fresh folder. Each frame is the world's Step (input,
// UI, Begin and Tick, animations, contacts, removals, the scene change, the sound and the
// adverts) and its output (FrameOutputs.h: the drawing, the UI's layout, the mixing).
//
// Each frame's time is taken twice: on the clock, and as the processor time of the frame
// thread, which a busy machine's preemptions do not lengthen; a frame that waits (for the
// disk, for another thread) shows on the clock only. Frames are grouped by what they did:
// the launch (start-up's, counted apart), scene loads, saves of the records, music starts,
// and the rest (play); each group gives its busiest frames part by part.
//
// Beside the game, in the same run, what the stalls would be without their cures: the game
// scene loaded cold (no templates read ahead), and cold with its music decoded as it loads;
// and a save of the records that waits for its commit, against one that hands it over; and
// how soon a piece of music has its first samples once its first play asks for them.
//
//   bench_whole_game [--frames N]
//
// Prints one JSON object.

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "FrameOutputs.h"
#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "runtime/audio/ClipLibrary.h"
#include "runtime/store/RecordStore.h"
#include "runtime/world/World.h"

namespace {

constexpr double FrameTime = 1.0 / 60.0;
constexpr double StallMs = 8.0;
constexpr long long DefaultFrames = 200000;
constexpr int Saves = 20;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double ThreadMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) * 1e-6;
}

std::filesystem::path FreshFolder(const std::string& name) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() /
        ("stratoblast-whole-" + name + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

/// The taps of the flow: the title's start, Hard, the select screen's start, then a tap
/// every two seconds (the ending's).
void Tap(rt::Input& input, long long frame) {
    struct At {
        long long frame;
        rt::Vec2 point;
    };
    static constexpr At Taps[] = {{90, {270, 600}}, {270, {440, 360}}, {300, {270, 860}}};
    for (const At& tap : Taps) {
        if (frame == tap.frame) input.FingerDown(1, tap.point);
        if (frame == tap.frame + 1) input.FingerUp(1, tap.point);
    }
    if (frame >= 600 && frame % 120 == 0) input.FingerDown(1, {270, 480});
    if (frame >= 600 && frame % 120 == 1) input.FingerUp(1, {270, 480});
}

struct Frame {
    long long number;
    double ms;     // on the clock
    double cpuMs;  // the frame thread's processor time
    std::string kind;
    nlohmann::ordered_json parts;
};

/// What a frame did, by the events it logged: a scene load outweighs a save, a save a music
/// start.
std::string KindOf(rt::World& world, long long number, std::string& scene) {
    std::string kind = number == 0 ? "launch" : "play";
    for (const nlohmann::ordered_json& event : world.Runtime().events.TakeAll()) {
        const std::string type = event["type"];
        if (type == "scene") {
            if (kind != "launch") kind = "scene load";
            scene = event["name"];
        } else if (type == "save" && (kind == "play" || kind == "music start")) {
            kind = "save";
        } else if (type == "music" && event["op"] == "play" && kind == "play") {
            kind = "music start";
        }
    }
    return kind;
}

nlohmann::ordered_json PlayWholeGame(long long maxFrames) {
    const std::filesystem::path save = FreshFolder("game");
    nlohmann::ordered_json out;
    std::vector<Frame> frames;
    bool ended = false;
    {
        rt::World world(game::GameWorldSettings(STRATOBLAST_SOURCE_DATA));
        game::PlayerController::Switches& switches =
            game::PlayerController::SwitchesOf(world.Runtime());
        switches.autopilot = true;
        switches.invincible = true;
        world.Runtime().events.SetRecording(true);
        world.Open({save, 11, {}});
        world.SetInputFeed([](rt::World& w) { Tap(w.Runtime().input, w.FrameCount()); });
        bench::FrameOutputs outputs(world);
        const auto launched = Clock::now();
        const double launchedCpu = ThreadMs();
        world.Launch();
        for (long long n = 0; n < maxFrames; ++n) {
            const auto start = n == 0 ? launched : Clock::now();
            const double startCpu = n == 0 ? launchedCpu : ThreadMs();
            rt::FrameTimes step;
            world.Step(FrameTime, &step);
            const double drawing = outputs.Draw();
            Frame frame{n, MsSince(start), ThreadMs() - startCpu, "", {}};
            std::string scene;
            frame.kind = KindOf(world, n, scene);
            const double mixing = outputs.TakeMixing();
            frame.parts = {{"scene", scene},
                           {"ui", step.ui * 1e3},
                           {"tick", step.tick * 1e3},
                           {"animations", step.animations * 1e3},
                           {"contacts", step.contacts * 1e3},
                           {"removals", step.removals * 1e3},
                           {"rest", (step.rest - mixing) * 1e3},
                           {"mixing", mixing * 1e3},
                           {"drawing", drawing * 1e3}};
            frames.push_back(std::move(frame));
            if (world.SceneLoadedByLastFrame() == "EndingScene") ended = true;
            if (ended && world.SceneLoadedByLastFrame() == "TitleScene") break;
        }
        world.Runtime().records->Flush();
    }
    std::filesystem::remove_all(save);

    // Histogram bins on the clock: under 1 ms, 1-2, 2-4, 4-8, 8-16, 16-32, over 32.
    static constexpr double Bounds[] = {1, 2, 4, 8, 16, 32};
    static constexpr const char* Labels[] = {"<1", "1-2", "2-4", "4-8", "8-16", "16-32", ">32"};
    std::vector<long> histogram(std::size(Labels));
    std::map<std::string, std::vector<const Frame*>> byKind;
    long stalls = 0;
    long busyStalls = 0;
    for (const Frame& frame : frames) {
        const auto* bucket = std::upper_bound(std::begin(Bounds), std::end(Bounds), frame.ms);
        ++histogram[static_cast<std::size_t>(bucket - std::begin(Bounds))];
        byKind[frame.kind].push_back(&frame);
        // The launch is start-up's, which has a figure of its own.
        if (frame.kind == "launch") continue;
        if (frame.ms > StallMs) ++stalls;
        if (frame.cpuMs > StallMs) ++busyStalls;
    }
    out["frames"] = frames.size();
    out["reached_ending"] = ended;
    out["frames_over_8ms"] = stalls;
    out["frames_over_8ms_busy"] = busyStalls;
    for (std::size_t i = 0; i < histogram.size(); ++i)
        out["histogram_ms"][Labels[i]] = histogram[i];
    for (auto& [kind, list] : byKind) {
        nlohmann::ordered_json& group = out["kinds"][kind];
        group["count"] = list.size();
        group["max_ms"] = (*std::max_element(list.begin(), list.end(), [](auto* a, auto* b) {
                              return a->ms < b->ms;
                          }))->ms;
        std::sort(list.begin(), list.end(),
                  [](const Frame* a, const Frame* b) { return a->cpuMs > b->cpuMs; });
        group["max_cpu_ms"] = list.front()->cpuMs;
        nlohmann::ordered_json& busiest = group["busiest"];
        busiest = nlohmann::ordered_json::array();
        // The stall frames are few: every one is listed.
        const std::size_t listed = kind == "scene load" || kind == "save" ? list.size() : 3;
        for (std::size_t i = 0; i < std::min(list.size(), listed); ++i) {
            busiest.push_back({{"frame", list[i]->number},
                               {"ms", list[i]->ms},
                               {"cpu_ms", list[i]->cpuMs},
                               {"parts", list[i]->parts}});
        }
    }
    return out;
}

/// The game scene loaded into a fresh world that has read nothing ahead, on Hard stage 1;
/// `decodeMusic` decodes each clip as the load asks for it. In ms.
double ColdGameSceneLoad(bool decodeMusic) {
    const std::filesystem::path save = FreshFolder("cold");
    rt::WorldSettings settings = game::GameWorldSettings(STRATOBLAST_SOURCE_DATA);
    const auto library = std::make_shared<rt::ClipLibrary>(
        std::filesystem::path(STRATOBLAST_SOURCE_DATA) / ".." / "assets" / "sounds");
    settings.clips = [library, decodeMusic](const std::string& name) {
        return decodeMusic ? library->LoadDecoded(name) : library->Load(name);
    };
    double ms = 0.0;
    {
        rt::World world(std::move(settings));
        world.Open({save, 11, {}});
        const auto start = Clock::now();
        world.LoadScene("GameScene");
        ms = MsSince(start);
        world.Runtime().records->Flush();
    }
    std::filesystem::remove_all(save);
    return ms;
}

/// The median ms of `Saves` saves of a changed record, handed over, or waited for.
double SaveMs(bool waitForCommit) {
    const std::filesystem::path folder = FreshFolder("save");
    std::vector<double> times;
    {
        rt::RecordStore store(folder);
        for (int i = 0; i < Saves; ++i) {
            store.SetInt("HighScoreHard", i);
            const auto start = Clock::now();
            store.Save();
            if (waitForCommit) store.Flush();
            times.push_back(MsSince(start));
            // Each save starts with the disk idle, as a stage's save does.
            store.Flush();
        }
    }
    std::filesystem::remove_all(folder);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

/// The longest time, over every piece of the game's music, from asking for its samples (as
/// the first play of it does) to its first block decoded, in ms.
double FirstSamplesMs() {
    const std::filesystem::path sounds =
        std::filesystem::path(STRATOBLAST_SOURCE_DATA) / ".." / "assets" / "sounds";
    rt::ClipLibrary library(sounds);
    double longest = 0.0;
    for (const auto& entry : std::filesystem::directory_iterator(sounds / "game")) {
        if (entry.path().extension() != ".ogg") continue;
        const auto clip = library.Load("game/" + entry.path().stem().string());
        const auto start = Clock::now();
        rt::AudioClip::Prepare(clip);
        while (clip->ReadyFrames() == 0) std::this_thread::yield();
        longest = std::max(longest, MsSince(start));
        clip->AwaitFrames(clip->Frames());
    }
    return longest;
}

}  // namespace

int main(int argc, char** argv) {
    long long maxFrames = DefaultFrames;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--frames") maxFrames = std::atoll(argv[i + 1]);
    }
    nlohmann::ordered_json out = PlayWholeGame(maxFrames);
    out["cold_game_scene_ms"] = ColdGameSceneLoad(false);
    out["cold_game_scene_decoding_ms"] = ColdGameSceneLoad(true);
    out["save_handed_over_ms"] = SaveMs(false);
    out["save_committed_ms"] = SaveMs(true);
    out["music_first_samples_ms"] = FirstSamplesMs();
    std::puts(out.dump().c_str());
    return 0;
}
