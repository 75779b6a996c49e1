#include "app/WebLoop.h"

#include <emscripten.h>

#include <memory>
#include <optional>

#include "app/FrameRenderer.h"
#include "app/Session.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/platform/web/WebPlatform.h"
#include "runtime/store/RecordStore.h"

namespace app {
namespace {

/// One run in the page, from the first scene to the exit. Each animation callback is one
/// `Frame`: the page's events, then, unless paused, one `Step` of the game, then the
/// picture. `Step` holds everything a frame of the game does, as the desktop's loop does it.
class WebLoop final {
public:
    WebLoop(const Options& options, const GameEntry& game)
        : _options(options),
          _session(_options, game),
          _platform(_session.Runtime().events, FixedScreen(_options)) {
        _session.Start(_platform);
        _speaker.emplace(_session.Mixer());
        const rt::Vec2 size = _session.RenderSize();
        // WebGL, through SDL's renderer: the browser draws on whatever it has.
        _device = rt::WindowRenderDevice::Open(_platform.Window(), _session.Atlas(),
                                               _session.Atlas().LoadPixels(),
                                               static_cast<int>(size.x), static_cast<int>(size.y));
        _renderer.emplace(*_device);
    }

    void Frame() {
        // The run's exit code once it ends, else none.
        constexpr int GoesOn = -1;
        const int code = ReportingFailures([this] {
            _platform.PollEvents(_session.Runtime().input);
            const bool paused = _platform.Paused();
            _speaker->Pause(paused);
            _session.SetPaused(paused);
            const bool last = !paused && TimedStep(_options.dt.value_or(ElapsedSeconds()));
            _renderer->Render(_session);
            _device->Present();
            if (!_shown) {
                _shown = true;
                _platform.FirstFrameShown();
            }
            return last ? 0 : GoesOn;
        });
        if (code != GoesOn) {
            emscripten_cancel_main_loop();
            emscripten_force_exit(code);
        }
    }

private:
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

    /// Step, with what it cost told to the page (the benchmark reads the game's own cost
    /// there, apart from the browser's drawing).
    bool TimedStep(double dt) {
        const double begin = emscripten_get_now();
        const bool last = Step(dt);
        _platform.FrameStepped(emscripten_get_now() - begin);
        return last;
    }

    /// One frame of the game; true when the run ends with it.
    bool Step(double dt) {
        _session.AdvanceClock(dt);
        const bool last = _session.FinishFrame(_frame);
        const double unscaled = _session.Runtime().clock.UnscaledDeltaTime();
        _speaker->Advance(unscaled);
        _session.UpdateAds(static_cast<float>(unscaled));
        _session.Dump(_frame, last);
        KeepNewRecords();
        ++_frame;
        return last;
    }

    /// The page's storage follows the record store after every save that wrote.
    void KeepNewRecords() {
        const rt::RecordStore* records = _session.Runtime().records;
        if (records == nullptr || records->Commits() == _keptCommits) return;
        _keptCommits = records->Commits();
        _platform.KeepRecords();
    }

    const Options _options;
    Session _session;
    rt::WebPlatform _platform;
    // The sound and the picture go before the platform whose canvas they use.
    std::optional<rt::SdlAudioDevice> _speaker;
    std::unique_ptr<rt::WindowRenderDevice> _device;
    std::optional<FrameRenderer> _renderer;
    long long _frame = 0;
    std::optional<double> _last;
    std::uint64_t _keptCommits = 0;
    bool _shown = false;
};

}  // namespace

int RunWeb(const Options& options, const GameEntry& game) {
    static std::optional<WebLoop> loop;
    loop.emplace(options, game);
    emscripten_set_main_loop_arg([](void* run) { static_cast<WebLoop*>(run)->Frame(); }, &*loop, 0,
                                 0);
    return 0;
}

}  // namespace app
