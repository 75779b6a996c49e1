#include "web/WebLoop.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>

#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/platform/web/WebPlatform.h"
#include "runtime/store/RecordStore.h"
#include "runtime/world/WorldRenderer.h"

namespace app {
namespace {

/// One run in the page, from the first scene to the exit, one `Frame` an animation callback.
/// A headless run (`headless` in the query string) is the desktop's --headless in the page:
/// no picture, the sound mixed by frame time and never played, a fixed step, as fast as it
/// can; it measures the game's own cost as the desktop binary's is measured.
class WebLoop final {
public:
    WebLoop(const Options& options, const GameEntry& game)
        : _options(options),
          _session(_options, game),
          _platform(_session.World().Runtime().events, game.title, FixedScreen(_options),
                    !game.pausesItself) {
        rt::World& world = _session.World();
        _session.Start(_platform);
        if (_options.headless) {
            world.SetAudioOutput(&_silent.emplace(world.Sound()));
            return;
        }
        world.SetAudioOutput(&_speaker.emplace(world.Sound()));
        // WebGL through SDL's renderer: the browser draws on whatever it has.
        const rt::Vec2 size = world.RenderSize();
        _device = rt::WindowRenderDevice::Open(_platform.Window(), world.Atlas(),
                                               world.Atlas().LoadPixels(), static_cast<int>(size.x),
                                               static_cast<int>(size.y));
        _renderer.emplace(*_device);
    }

    void Frame() {
        // A headless run plays its frames back to back, as the desktop's does, and hands the
        // page back to the browser every few milliseconds; a shown run plays one a callback.
        constexpr double HeadlessBatchMs = 10.0;
        const double until = emscripten_get_now() + HeadlessBatchMs;
        int code = GoesOn;
        do {
            code = ReportingFailures([this] { return OneFrame(); });
        } while (code == GoesOn && _options.headless && emscripten_get_now() < until);
        if (code != GoesOn) {
            emscripten_cancel_main_loop();
            emscripten_force_exit(code);
        }
    }

private:
    // The run's exit code once it ends, else none.
    static constexpr int GoesOn = -1;

    /// The world's step (the page's events, then the game's frame unless paused), the
    /// picture unless headless, then what the run keeps of the frame: its dump and records.
    int OneFrame() {
        constexpr double HeadlessFrameTime = 1.0 / 60.0;
        const double dt = _options.headless ? HeadlessFrameTime : ElapsedSeconds();
        const rt::World::StepResult result = TimedStep(_options.dt.value_or(dt));
        if (!_options.headless) {
            _renderer->Render(_session.World());
            _device->Present();
            if (!_shown) {
                _shown = true;
                _platform.FirstFrameShown();
            }
        }
        // While paused the frame shows the pause notice and nothing of the game moves.
        if (result != rt::World::StepResult::Ran) return GoesOn;
        const bool last = _session.LastFrameRan();
        _session.Dump(last);
        KeepNewRecords();
        return last ? 0 : GoesOn;
    }

    static std::optional<rt::Vec2> FixedScreen(const Options& options) {
        if (!options.windowGiven) return std::nullopt;
        return rt::Vec2{static_cast<float>(options.windowWidth),
                        static_cast<float>(options.windowHeight)};
    }

    /// Real seconds since the last frame; the first frame counts as one at 60 a second.
    double ElapsedSeconds() {
        const double now = emscripten_get_now();
        const double elapsed = _last ? (now - *_last) / 1000.0 : 1.0 / 60.0;
        _last = now;
        return elapsed;
    }

    /// The world's step, with what a frame of the game cost told to the page (the benchmark
    /// reads the game's own cost there, apart from the browser's drawing).
    rt::World::StepResult TimedStep(double dt) {
        const double begin = emscripten_get_now();
        const rt::World::StepResult result = _session.Step(dt);
        if (result == rt::World::StepResult::Ran) {
            _platform.FrameStepped(emscripten_get_now() - begin);
        }
        return result;
    }

    /// The page's storage follows the record store after every save that wrote.
    void KeepNewRecords() {
        const rt::RecordStore* records = _session.World().Runtime().records;
        if (records == nullptr || records->Commits() == _keptCommits) return;
        _keptCommits = records->Commits();
        _platform.KeepRecords();
    }

    const Options _options;
    Session _session;
    rt::WebPlatform _platform;
    // The sound and the picture go before the platform whose canvas they use.
    std::optional<rt::SdlAudioDevice> _speaker;
    std::optional<rt::VirtualAudioDevice> _silent;
    std::unique_ptr<rt::WindowRenderDevice> _device;
    std::optional<rt::WorldRenderer> _renderer;
    std::optional<double> _last;
    std::uint64_t _keptCommits = 0;
    bool _shown = false;
};

}  // namespace

int RunWebMain(const std::vector<std::string>& args, const GameEntry& game) {
    return WithCommandLine(args, game, [&game](const Options& options) {
        return ReportingFailures([&] {
            static std::optional<WebLoop> loop;
            loop.emplace(options, game);
            emscripten_set_main_loop_arg([](void* run) { static_cast<WebLoop*>(run)->Frame(); },
                                         &*loop, 0, 0);
            return 0;
        });
    });
}

}  // namespace app
