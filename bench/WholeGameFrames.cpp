// The frame thread over a whole game, as a window on a machine without a graphics card
// runs it: the shipped game from the title through the select screen, all eight stages on
// Hard flown by the autopilot (invincible), the ending and back to the title, with its real
// sounds and a real record store in a fresh folder. Each frame is the world's Step (input,
// UI, Begin and Tick, animations, contacts, removals, the scene change, the sound and the
// adverts) and its drawing: the batch and our window rasteriser at the window's 540 x 960.
// The sound is mixed for real, a frame's worth each frame, as the virtual device of a
// recording run mixes it (a sound card mixes on a thread of its own; here it counts in the
// frame).
//
//   bench_whole_game [--frames N]
//
// Prints one JSON object: the frames, the histogram of their times, and the slowest frames
// of each kind: scene loads, saves of the records, music starts and the rest.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>
#include <vector>

#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/Mixer.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/WindowRasteriser.h"
#include "runtime/world/World.h"
#include "runtime/world/WorldRenderer.h"

namespace {

constexpr double FrameTime = 1.0 / 60.0;
constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

/// Draws into memory of its own as a window's surface is drawn.
class MemoryWindow final : public rt::RenderDevice {
public:
    MemoryWindow(const rt::PixelImage& atlas, rt::Vec2 target)
        : _rasteriser(atlas), _target(target), _pixels(WindowWidth * WindowHeight) {}

    void SetTargetSize(int width, int height) override {
        _target = {static_cast<float>(width), static_cast<float>(height)};
    }
    rt::Vec2 TargetSize() const override { return _target; }
    void Draw(const rt::SpriteBatch& batch, rt::Color clear) override {
        _rasteriser.Draw(batch, _target, clear, {_pixels.data(), WindowWidth, WindowHeight, WindowWidth});
    }
    void Present() override {}
    void SavePng(const std::filesystem::path&) override {}

private:
    rt::WindowRasteriser _rasteriser;
    rt::Vec2 _target;
    std::vector<std::uint32_t> _pixels;
};

/// Mixes each frame's samples into a buffer nobody hears.
class MixingOutput final : public rt::AudioOutput {
public:
    explicit MixingOutput(rt::Mixer& mixer) : _mixer(mixer) {}
    void Advance(double seconds) override {
        _pending += seconds * rt::Mixer::SampleRate;
        auto frames = static_cast<std::size_t>(_pending);
        _pending -= static_cast<double>(frames);
        _buffer.resize(frames * rt::Mixer::Channels);
        _mixer.Mix(_buffer.data(), frames);
    }

private:
    rt::Mixer& _mixer;
    double _pending = 0.0;
    std::vector<float> _buffer;
};

/// The taps of the flow: the title's start, Hard, the select screen's start, then a tap
/// every two seconds (the ending's).
void Tap(rt::Input& input, long long frame) {
    struct At {
        long long frame;
        float x, y;
    };
    static const At taps[] = {{90, 270, 600}, {270, 440, 360}, {300, 270, 860}};
    for (const At& t : taps) {
        if (frame == t.frame) input.FingerDown(1, {t.x, t.y});
        if (frame == t.frame + 1) input.FingerUp(1, {t.x, t.y});
    }
    if (frame >= 600 && frame % 120 == 0) input.FingerDown(1, {270, 480});
    if (frame >= 600 && frame % 120 == 1) input.FingerUp(1, {270, 480});
}

double Ms(std::chrono::steady_clock::time_point a, std::chrono::steady_clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

}  // namespace

int main(int argc, char** argv) {
    long long maxFrames = 200000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::string(argv[i]) == "--frames") maxFrames = std::atoll(argv[i + 1]);
    }
    const std::filesystem::path save =
        std::filesystem::temp_directory_path() / ("stratoblast-whole-" + std::to_string(getpid()));
    std::filesystem::remove_all(save);
    {
        rt::WorldSettings settings;
        settings.dataFolder = STRATOBLAST_SOURCE_DATA;
        settings.registerGame = game::RegisterGame;
        settings.registerHitTesters = game::RegisterGameHitTesters;
        rt::World world(std::move(settings));
        game::PlayerController::Switches& switches =
            game::PlayerController::SwitchesOf(world.Runtime());
        switches.autopilot = true;
        switches.invincible = true;
        world.Runtime().events.SetRecording(true);
        world.Open({save, 11, {}});
        MixingOutput sound(world.Sound());
        world.SetAudioOutput(&sound);
        world.SetInputFeed([](rt::World& w) { Tap(w.Runtime().input, w.FrameCount()); });
        const auto launchStart = std::chrono::steady_clock::now();
        world.Launch();
        const double launchMs = Ms(launchStart, std::chrono::steady_clock::now());
        MemoryWindow window(world.Atlas().LoadPixels(), world.RenderSize());
        rt::WorldRenderer renderer(window);

        struct Frame {
            long long number;
            double ms;
            std::string kind;
            std::string what;
        };
        std::vector<Frame> frames;
        bool ended = false;
        for (long long n = 0; n < maxFrames; ++n) {
            const auto start = std::chrono::steady_clock::now();
            rt::FrameTimes parts;
            world.Step(FrameTime, &parts);
            const auto drawStart = std::chrono::steady_clock::now();
            renderer.Render(world);
            const double ms = Ms(start, std::chrono::steady_clock::now());
            const double drawMs = Ms(drawStart, std::chrono::steady_clock::now());
            std::string kind = "play";
            std::string what;
            for (const nlohmann::ordered_json& e : world.Runtime().events.TakeAll()) {
                const std::string type = e["type"];
                if (type == "scene") {
                    kind = "scene load";
                    what = e["name"];
                } else if (type == "save" && kind != "scene load") {
                    kind = "save";
                } else if (type == "music" && e["op"] == "play" && kind == "play") {
                    kind = "music start";
                }
            }
            char detail[200];
            std::snprintf(detail, sizeof detail, "%s ui %.2f tick %.2f anim %.2f contacts %.2f removals %.2f rest %.2f draw %.2f", what.c_str(), parts.ui*1e3, parts.tick*1e3, parts.animations*1e3, parts.contacts*1e3, parts.removals*1e3, parts.rest*1e3, drawMs);
            frames.push_back({n, ms, kind, detail});
            if (world.SceneLoadedByLastFrame() == "EndingScene") ended = true;
            if (ended && world.SceneLoadedByLastFrame() == "TitleScene") break;
        }

        const double bounds[] = {1, 2, 4, 8, 16, 32};
        std::vector<long> histogram(std::size(bounds) + 1);
        std::map<std::string, std::vector<const Frame*>> byKind;
        for (const Frame& f : frames) {
            const auto bucket = std::upper_bound(std::begin(bounds), std::end(bounds), f.ms);
            ++histogram[static_cast<std::size_t>(bucket - std::begin(bounds))];
            byKind[f.kind].push_back(&f);
        }
        nlohmann::ordered_json out;
        out["frames"] = frames.size();
        out["reached_ending"] = ended;
        out["launch_ms"] = launchMs;
        out["histogram_ms"] = nlohmann::ordered_json::object();
        for (std::size_t i = 0; i < histogram.size(); ++i) {
            const std::string label = i == 0 ? "<1"
                                      : i < std::size(bounds)
                                          ? std::to_string(static_cast<int>(bounds[i - 1])) + "-" +
                                                std::to_string(static_cast<int>(bounds[i]))
                                          : ">" + std::to_string(static_cast<int>(bounds[i - 1]));
            out["histogram_ms"][label] = histogram[i];
        }
        for (auto& [kind, list] : byKind) {
            std::sort(list.begin(), list.end(), [](const Frame* a, const Frame* b) { return a->ms > b->ms; });
            nlohmann::ordered_json k;
            k["count"] = list.size();
            k["max_ms"] = list.front()->ms;
            nlohmann::ordered_json top = nlohmann::ordered_json::array();
            for (std::size_t i = 0; i < std::min<std::size_t>(list.size(), 5); ++i) {
                top.push_back({{"frame", list[i]->number}, {"ms", list[i]->ms}, {"what", list[i]->what}});
            }
            k["slowest"] = top;
            out["kinds"][kind] = k;
        }
        std::puts(out.dump().c_str());
    }
    std::filesystem::remove_all(save);
    return 0;
}
