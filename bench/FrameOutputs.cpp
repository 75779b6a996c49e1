/*
 * Times a world's drawing and sound mixing without a window or a sound device. Construction gives
 * the world an output that mixes into a plain buffer; Draw renders the world into memory and
 * returns the seconds taken. Mixing time adds up separately whenever that output is advanced,
 * until TakeMixing collects it. The world is held by reference and must outlive this object, which
 * detaches its output on destruction.
 */
#include "FrameOutputs.h"

#include <chrono>
#include <vector>

#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/Mixer.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/WindowRasteriser.h"
#include "runtime/world/World.h"
#include "runtime/world/WorldRenderer.h"

namespace bench {
namespace {

constexpr int WindowWidth = 540;
constexpr int WindowHeight = 960;

double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// Draws into memory of its own as the window's surface is drawn.
class MemoryWindow final : public rt::RenderDevice {
public:
    MemoryWindow(rt::PixelImage atlas, rt::Vec2 target)
        : _rasteriser(std::move(atlas)),
          _target(target),
          _pixels(static_cast<std::size_t>(WindowWidth) * WindowHeight) {}

    void SetTargetSize(int width, int height) override {
        // Changes only the size handed to the rasteriser with each batch; the pixel buffer stays
        // at the window's size.
        _target = {static_cast<float>(width), static_cast<float>(height)};
    }
    rt::Vec2 TargetSize() const override { return _target; }
    void Draw(const rt::SpriteBatch& batch, rt::Color clear) override {
        _rasteriser.Draw(batch, _target, clear,
                         {_pixels.data(), WindowWidth, WindowHeight, WindowWidth});
    }
    void Present() override {}
    void SavePng(const std::filesystem::path&) override {}

private:
    rt::WindowRasteriser _rasteriser;
    rt::Vec2 _target;
    std::vector<std::uint32_t> _pixels;
};

/// Mixes each frame's samples into a buffer nobody hears, timing the mixing.
class MixingOutput final : public rt::AudioOutput {
public:
    explicit MixingOutput(rt::Mixer& mixer) : _mixer(mixer) {}

    void Advance(double seconds) override {
        const auto start = std::chrono::steady_clock::now();
        // Whole frames are mixed and the fraction is carried over, so rounding never adds up: with
        // 800.5 owed, 800 are mixed and 0.5 waits for the next call.
        _owed += seconds * rt::Mixer::SampleRate;
        const auto frames = static_cast<std::size_t>(_owed);
        _owed -= static_cast<double>(frames);
        _buffer.resize(frames * rt::Mixer::Channels);
        _mixer.Mix(_buffer.data(), frames);
        mixing += SecondsSince(start);
    }

    double mixing = 0.0;

private:
    rt::Mixer& _mixer;
    double _owed = 0.0;
    std::vector<float> _buffer;
};

}  // namespace

struct FrameOutputs::State {
    explicit State(rt::World& world)
        : world(world),
          window(world.Atlas().LoadPixels(), world.RenderSize()),
          renderer(window),
          sound(world.Sound()) {
        world.SetAudioOutput(&sound);
    }
    // Runs before the members are destroyed, so sound still exists when the world is told to drop
    // it.
    ~State() { world.SetAudioOutput(nullptr); }

    rt::World& world;
    // Must stay declared before renderer, which is constructed from it.
    MemoryWindow window;
    rt::WorldRenderer renderer;
    MixingOutput sound;
};

FrameOutputs::FrameOutputs(rt::World& world) : _state(std::make_unique<State>(world)) {}

FrameOutputs::~FrameOutputs() = default;

double FrameOutputs::Draw() {
    const auto start = std::chrono::steady_clock::now();
    _state->renderer.Render(_state->world);
    return SecondsSince(start);
}

double FrameOutputs::TakeMixing() {
    const double mixing = _state->sound.mixing;
    // Reset so that each call returns only the mixing since the last one.
    _state->sound.mixing = 0.0;
    return mixing;
}

}  // namespace bench
