// The cost of drawing a busy frame in software, from the scene to the finished picture.
//
// The scene. 2 000 sprites on three sorting layers, the load of a crowded boss fight:
// 24 large cloud banks behind (two units across), 176 ships and turrets in the middle
// (one unit) and 1 800 shots in front (a quarter to half a unit), all from one atlas made
// in code. Every sprite drifts, turns and wraps around the 9 x 16 play area each frame;
// a fifth of them are tinted half-clear, a tenth flipped.
//
// A frame is what the frame loop does after the removals: move the sprites, let the
// SceneRenderer sort them into the batch, and let a render device clear the target and
// draw the batch. Three runs, all in software on one thread:
// - SoftwareRenderDevice, our rasteriser (headless runs and screenshots), at the game's
//   render-target size (1280 x 2280) and at the default window size (540 x 960);
// - WindowRasteriser, the rasteriser of windows drawn in software (SDL's software
//   renderer's pictures), at 540 x 960 on one thread;
// - no device at all: the engine's share (motion, sorting, the batch).
//
// Counters: fps (frames per second of wall time) and sprites drawn per frame.

#include <benchmark/benchmark.h>
#include <stb/stb_image_write.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/render/Camera.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SoftwareRenderDevice.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/render/WindowRasteriser.h"
#include "runtime/scene/Scene.h"

namespace {

namespace fs = std::filesystem;

constexpr float kStep = 1.0f / 60.0f;
constexpr float kHalfWidth = 4.5f;
constexpr float kHalfHeight = 8.0f;

/// A 128 x 64 atlas of soft-edged discs and bars written to a temporary folder for the
/// run, so the benchmark needs no committed art.
class BenchAtlas {
public:
    BenchAtlas()
        : _folder(fs::temp_directory_path() /
                  ("stratoblast-render-bench-" + std::to_string(getpid()))) {
        constexpr int width = 128;
        constexpr int height = 64;
        std::vector<std::uint8_t> pixels(width * height * 4, 0);
        const auto disc = [&](int x0, int y0, int size, std::uint8_t r, std::uint8_t g,
                              std::uint8_t b) {
            const float centre = 0.5f * static_cast<float>(size);
            for (int y = 0; y < size; ++y) {
                for (int x = 0; x < size; ++x) {
                    const float dx = static_cast<float>(x) + 0.5f - centre;
                    const float dy = static_cast<float>(y) + 0.5f - centre;
                    const float edge = centre - std::sqrt(dx * dx + dy * dy);
                    const float alpha = std::clamp(edge, 0.0f, 1.0f);
                    std::uint8_t* p = &pixels[((y0 + y) * width + x0 + x) * 4];
                    p[0] = r;
                    p[1] = g;
                    p[2] = b;
                    p[3] = static_cast<std::uint8_t>(alpha * 255.0f);
                }
            }
        };
        disc(0, 0, 64, 220, 230, 255);    // cloud
        disc(64, 0, 32, 90, 200, 120);    // ship
        disc(96, 0, 32, 200, 80, 60);     // turret
        disc(64, 32, 16, 255, 240, 120);  // large shot
        disc(80, 32, 8, 255, 120, 220);   // small shot
        fs::create_directories(_folder);
        const fs::path image = _folder / "atlas.png";
        if (stbi_write_png(image.string().c_str(), width, height, 4, pixels.data(), width * 4) ==
            0) {
            throw std::runtime_error("cannot write " + image.string());
        }
        atlas = rt::SpriteAtlas(image, {{"cloud", 0, 0, 64, 64},
                                        {"ship", 64, 0, 32, 32},
                                        {"turret", 96, 0, 32, 32},
                                        {"shotLarge", 64, 32, 16, 16},
                                        {"shotSmall", 80, 32, 8, 8}});
    }
    ~BenchAtlas() { fs::remove_all(_folder); }

    rt::SpriteAtlas atlas;

private:
    fs::path _folder;
};

/// The 2 000 drifting sprites and their motion.
class BusyScene {
public:
    static constexpr int kClouds = 24;
    static constexpr int kShips = 176;
    static constexpr int kShots = 1800;

    explicit BusyScene(const rt::SpriteAtlas& atlas) {
        std::mt19937 random(2024);
        const auto range = [&random](float a, float b) {
            return std::uniform_real_distribution<float>(a, b)(random);
        };
        const auto add = [&](const char* region, int layer, float speed, float scale) {
            rt::SceneObject& object = _scene.CreateObject(region);
            object.SetLocalPosition(
                {range(-kHalfWidth, kHalfWidth), range(-kHalfHeight, kHalfHeight), 0.0f});
            object.SetLocalRotation(range(0.0f, 360.0f));
            object.SetLocalScale({scale, scale, 1.0f});
            rt::SpriteRenderer sprite;
            sprite.sprite = {region, atlas.Find(region)};
            sprite.sortingLayer = layer;
            sprite.order = static_cast<int>(_motion.size() % 5);
            const int index = static_cast<int>(_motion.size());
            if (index % 5 == 0) sprite.color = {1.0f, 0.8f, 0.8f, 0.5f};
            sprite.flipX = index % 10 == 0;
            object.AddSprite(sprite);
            _motion.push_back(
                {&object, range(-speed, speed), range(-speed, speed), range(-180.0f, 180.0f)});
        };
        for (int i = 0; i < kClouds; ++i) add("cloud", 0, 0.5f, 1.0f);
        for (int i = 0; i < kShips; ++i) add(i % 2 == 0 ? "ship" : "turret", 1, 1.5f, 1.0f);
        for (int i = 0; i < kShots; ++i) {
            add(i % 3 == 0 ? "shotLarge" : "shotSmall", 2, 6.0f, 1.0f);
        }
    }

    void Advance() {
        for (Motion& m : _motion) {
            rt::Vec3 p = m.object->LocalPosition();
            p.x = Wrap(p.x + m.vx * kStep, kHalfWidth);
            p.y = Wrap(p.y + m.vy * kStep, kHalfHeight);
            m.object->SetLocalPosition(p);
            m.object->Rotate(m.spin * kStep);
        }
    }

    const rt::Scene& Get() const { return _scene; }

private:
    struct Motion {
        rt::SceneObject* object;
        float vx, vy, spin;
    };

    static float Wrap(float value, float half) {
        if (value > half) return value - 2.0f * half;
        if (value < -half) return value + 2.0f * half;
        return value;
    }

    rt::Services _services;
    rt::Scene _scene{_services};
    std::vector<Motion> _motion;
};

void Report(benchmark::State& state, const rt::SpriteBatch& batch) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["sprites"] = static_cast<double>(batch.QuadCount());
}

constexpr rt::Color Clear{0.05f, 0.08f, 0.2f, 1.0f};

/// Whole frames of the busy scene in a `size` frame, each batch handed to `draw`.
template <class DrawBatch>
void RunFrames(benchmark::State& state, const BenchAtlas& art, rt::Vec2 size, DrawBatch draw) {
    BusyScene scene(art.atlas);
    rt::Camera camera;
    camera.SetScreenSize(size);
    rt::SceneRenderer renderer;
    rt::SpriteBatch batch;
    for (auto _ : state) {
        scene.Advance();
        batch.Clear();
        renderer.DrawScene(scene.Get(), camera, art.atlas, batch);
        draw(batch);
    }
    Report(state, batch);
}

/// Our rasteriser into a range(0) x range(1) target.
void BM_SoftwareDevice(benchmark::State& state) {
    BenchAtlas art;
    rt::SoftwareRenderDevice device(art.atlas, static_cast<int>(state.range(0)),
                                    static_cast<int>(state.range(1)));
    RunFrames(state, art, device.TargetSize(), [&device](const rt::SpriteBatch& batch) {
        device.Draw(batch, Clear);
        device.Present();
    });
}
BENCHMARK(BM_SoftwareDevice)
    ->ArgNames({"w", "h"})
    ->Args({1280, 2280})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The window's software rasteriser into a 540 x 960 frame, on one thread.
void BM_WindowRasteriser(benchmark::State& state) {
    BenchAtlas art;
    rt::WindowRasteriser rasteriser(art.atlas.LoadPixels(), 1);
    std::vector<std::uint32_t> frame(540 * 960);
    RunFrames(state, art, {540.0f, 960.0f}, [&](const rt::SpriteBatch& batch) {
        rasteriser.Draw(batch, {540.0f, 960.0f}, Clear, {frame.data(), 540, 960, 540});
    });
}
BENCHMARK(BM_WindowRasteriser)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The engine's share of a frame: motion, sorting and the batch, without rasterising.
void BM_SceneToBatch(benchmark::State& state) {
    BenchAtlas art;
    BusyScene scene(art.atlas);
    rt::Camera camera;
    camera.SetScreenSize({1280.0f, 2280.0f});
    rt::SceneRenderer renderer;
    rt::SpriteBatch batch;
    for (auto _ : state) {
        scene.Advance();
        batch.Clear();
        renderer.DrawScene(scene.Get(), camera, art.atlas, batch);
        benchmark::DoNotOptimize(batch.Vertices().data());
    }
    Report(state, batch);
}
BENCHMARK(BM_SceneToBatch)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
