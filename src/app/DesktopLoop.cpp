#include "app/DesktopLoop.h"

#include <SDL.h>

#include <optional>

#include "app/FrameRenderer.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/platform/sdl/SdlRenderDevice.h"

namespace app {
namespace {

/// Seconds since the last call, from SDL's high-resolution counter.
class FrameTimer {
public:
    double Lap() {
        const Uint64 now = SDL_GetPerformanceCounter();
        const double seconds =
            static_cast<double>(now - _last) / static_cast<double>(SDL_GetPerformanceFrequency());
        _last = now;
        return seconds;
    }

private:
    Uint64 _last = SDL_GetPerformanceCounter();
};

}  // namespace

int RunDesktop(Session& session, const Options& options) {
    // Without vsync (a software renderer) frames are paced to about this rate instead.
    constexpr double ShortestFrame = 1.0 / 120.0;
    rt::SdlPlatform platform(session.Runtime().events, {"Stratoblast", options.windowWidth,
                                                        options.windowHeight, options.fullScreen});
    session.Start(platform);
    // With --audio-out the sound goes to the file, mixed by frame time, not to a sound card.
    std::optional<rt::WavWriter> audioOut;
    std::optional<rt::VirtualAudioDevice> recorder;
    std::optional<rt::SdlAudioDevice> speaker;
    if (!options.audioOut.empty()) {
        audioOut.emplace(options.audioOut);
        recorder.emplace(session.Mixer(), &*audioOut);
    } else {
        speaker.emplace(session.Mixer());
    }
    const rt::Vec2 size = session.RenderSize();
    rt::SdlRenderDevice device(platform.Window(), session.Atlas(), static_cast<int>(size.x),
                               static_cast<int>(size.y));
    FrameRenderer renderer(device);
    Screenshots screenshots(options.screenshots);

    const rt::Clock& clock = session.Runtime().clock;
    FrameTimer timer;
    for (long long frame = 0;;) {
        double elapsed = timer.Lap();
        if (elapsed < ShortestFrame) {
            SDL_Delay(static_cast<Uint32>((ShortestFrame - elapsed) * 1000.0));
            elapsed += timer.Lap();
        }
        platform.PollEvents(session.Runtime().input);
        if (platform.QuitRequested()) break;
        const bool paused = platform.Paused();
        if (speaker) speaker->Pause(paused);
        session.SetPaused(paused);
        if (paused) {
            renderer.Render(session);
            device.Present();
            continue;
        }
        session.AdvanceClock(options.dt.value_or(elapsed));
        const bool last = session.FinishFrame(frame);
        if (speaker) speaker->Advance(clock.UnscaledDeltaTime());
        if (recorder) recorder->Advance(clock.UnscaledDeltaTime());
        session.UpdateAds(clock.UnscaledDeltaTime());
        renderer.Render(session);
        device.Present();
        screenshots.Take(frame, session, renderer);
        session.Dump(frame, last);
        if (last) break;
        ++frame;
    }
    return 0;
}

}  // namespace app
