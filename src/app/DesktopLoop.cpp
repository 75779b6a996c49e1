#include "app/DesktopLoop.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <optional>

#include "app/FramePacer.h"
#include "app/FrameRenderer.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/data/DataError.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/render/PixelImage.h"

namespace app {
namespace {

/// The pace of the window's frames: its display's refresh where nothing waits for it, half
/// of it as a guard where Present waits for the display itself.
FramePacer::Clock::duration PaceOf(SDL_Window* window, const rt::WindowRenderDevice& device) {
    SDL_DisplayMode mode{};
    const int hertz = SDL_GetWindowDisplayMode(window, &mode) == 0 ? mode.refresh_rate : 0;
    const FramePacer::Clock::duration period = FramePacer::PeriodOf(hertz);
    return device.WaitsForDisplay() ? period / 2 : period;
}

/// Reads the atlas image on a thread of its own while the window opens and the game loads
/// its data, which take about as long. When the data cannot name the atlas, nothing is read:
/// the start reports that with whatever else is wrong.
std::future<rt::PixelImage> ReadAtlasMeanwhile(Session& session) {
    try {
        const rt::SpriteAtlas& atlas = session.Atlas();
        return std::async(std::launch::async, [&atlas] { return atlas.LoadPixels(); });
    } catch (const rt::DataError&) {
        return {};
    }
}

}  // namespace

int RunDesktop(Session& session, const Options& options) {
    std::future<rt::PixelImage> atlasPixels = ReadAtlasMeanwhile(session);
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
    const rt::SpriteAtlas& atlas = session.Atlas();
    const std::unique_ptr<rt::WindowRenderDevice> window = rt::WindowRenderDevice::Open(
        platform.Window(), atlas, atlasPixels.valid() ? atlasPixels.get() : atlas.LoadPixels(),
        static_cast<int>(size.x), static_cast<int>(size.y));
    rt::WindowRenderDevice& device = *window;
    FrameRenderer renderer(device);
    Screenshots screenshots(options.screenshots);

    const rt::Clock& clock = session.Runtime().clock;
    const FramePacer::Clock::duration pace = PaceOf(platform.Window(), device);
    FramePacer pacer(pace);
    // Each frame is drawn, then shown when due; it moves the game on by the time between the
    // last two frames shown (the first by one period: loading is no time of play).
    double elapsed = std::chrono::duration<double>(pace).count();
    for (long long frame = 0;;) {
        platform.PollEvents(session.Runtime().input);
        if (platform.QuitRequested()) break;
        const bool paused = platform.Paused();
        if (speaker) speaker->Pause(paused);
        session.SetPaused(paused);
        if (paused) {
            renderer.Render(session);
            elapsed = pacer.WaitToShow();
            device.Present();
            continue;
        }
        session.AdvanceClock(options.dt.value_or(elapsed));
        const bool last = session.FinishFrame(frame);
        if (speaker) speaker->Advance(clock.UnscaledDeltaTime());
        if (recorder) recorder->Advance(clock.UnscaledDeltaTime());
        session.UpdateAds(clock.UnscaledDeltaTime());
        renderer.Render(session);
        elapsed = pacer.WaitToShow();
        device.Present();
        screenshots.Take(frame, session, renderer);
        session.Dump(frame, last);
        if (last) break;
        ++frame;
    }
    return 0;
}

}  // namespace app
