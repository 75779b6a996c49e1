// Drawing the busiest frame of stage 8 in software, as a window on a machine without a
// graphics card draws it.
//
// The frame (BusiestFrame.h): stage 8 played by the autopilot through the game's own
// session, the batch with the most quads kept: the ground and its set pieces, the three
// star layers stretched over the screen, ships, shots, bullets, the score and the clear
// fade panel over it all.
//
// BM_SdlSoftwareRenderer: SDL 2's software renderer drawing it as the window drew it before
//   (tests/support/SdlSoftwareReference.h), at 540 x 960.
// BM_WindowRasteriser/w/h/threads: our window rasteriser, the same pixels (the test suite
//   proves them equal), at 540 x 960 on one thread and at 1080 x 1920 on one and on the
//   threads it uses by default.
// BM_MemoryFloor/w/h: clearing a frame of that size and copying it once, as showing it in
//   the window does: what no rasteriser can go below.
//
// Counters: ms (per frame) and fps.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "BusiestFrame.h"
#include "SdlSoftwareReference.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/WindowRasteriser.h"

namespace {

constexpr rt::Color Background{0.0f, 0.0f, 0.0f, 1.0f};

const bench::BusiestFrame& Frame() {
    static const bench::BusiestFrame frame = bench::FindBusiestFrame(8, 12000);
    return frame;
}

const rt::PixelImage& AtlasPixels() {
    static const rt::PixelImage pixels = Frame().atlas.LoadPixels();
    return pixels;
}

void Report(benchmark::State& state) {
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["quads"] = static_cast<double>(Frame().batch.QuadCount());
    state.counters["frame"] = static_cast<double>(Frame().frame);
}

void BM_SdlSoftwareRenderer(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    reference::SdlSoftwareReference sdl(AtlasPixels(), width, height);
    for (auto _ : state) sdl.Draw(Frame().batch, Frame().target, Background);
    Report(state);
}
BENCHMARK(BM_SdlSoftwareRenderer)
    ->ArgNames({"w", "h"})
    ->Args({540, 960})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_WindowRasteriser(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    const int threads = state.range(2) > 0 ? static_cast<int>(state.range(2))
                                           : rt::WindowRasteriser::DefaultThreads();
    rt::WindowRasteriser rasteriser(AtlasPixels(), threads);
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * height);
    const rt::WindowRasteriser::Frame frame{pixels.data(), width, height, width};
    for (auto _ : state) {
        rasteriser.Draw(Frame().batch, Frame().target, Background, frame);
        benchmark::DoNotOptimize(pixels.data());
    }
    Report(state);
    state.counters["threads"] = threads;
}
BENCHMARK(BM_WindowRasteriser)
    ->ArgNames({"w", "h", "threads"})
    ->Args({540, 960, 1})
    ->Args({1080, 1920, 1})
    ->Args({1080, 1920, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_MemoryFloor(benchmark::State& state) {
    const std::size_t count = static_cast<std::size_t>(state.range(0) * state.range(1));
    std::vector<std::uint32_t> frame(count), shown(count);
    for (auto _ : state) {
        std::fill(frame.begin(), frame.end(), 0xff000000u);
        benchmark::DoNotOptimize(frame.data());
        std::memcpy(shown.data(), frame.data(), count * sizeof(std::uint32_t));
        benchmark::DoNotOptimize(shown.data());
    }
    Report(state);
}
BENCHMARK(BM_MemoryFloor)
    ->ArgNames({"w", "h"})
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
