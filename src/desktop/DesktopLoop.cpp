#include "desktop/DesktopLoop.h"

#include <SDL.h>

#include <future>
#include <memory>
#include <optional>

#include "app/FramePacer.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/data/DataError.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/render/PixelImage.h"
#include "runtime/world/WorldRenderer.h"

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
std::future<rt::PixelImage> ReadAtlasMeanwhile(rt::World& world) {
    try {
        const rt::SpriteAtlas& atlas = world.Atlas();
        return std::async(std::launch::async, [&atlas] { return atlas.LoadPixels(); });
    } catch (const rt::DataError&) {
        return {};
    }
}

}  // namespace

int RunDesktop(Session& session, const Options& options, const GameEntry& game) {
    rt::World& world = session.World();
    std::future<rt::PixelImage> atlasPixels = ReadAtlasMeanwhile(world);
    // A window of the default size fits itself to the display; one asked for by size is
    // taken as asked.
    rt::SdlPlatform platform(world.Runtime().events,
                             {game.title, options.windowWidth, options.windowHeight,
                              options.fullScreen, !options.windowGiven, !game.pausesItself});
    session.Start(platform);
    // With --audio-out the sound goes to the file, mixed by frame time, not to a sound card.
    std::optional<rt::WavWriter> audioOut;
    std::optional<rt::VirtualAudioDevice> recorder;
    std::optional<rt::SdlAudioDevice> speaker;
    if (!options.audioOut.empty()) {
        audioOut.emplace(options.audioOut);
        world.SetAudioOutput(&recorder.emplace(world.Sound(), &*audioOut));
    } else {
        world.SetAudioOutput(&speaker.emplace(world.Sound()));
    }
    const rt::Vec2 size = world.RenderSize();
    const rt::SpriteAtlas& atlas = world.Atlas();
    const std::unique_ptr<rt::WindowRenderDevice> window = rt::WindowRenderDevice::Open(
        platform.Window(), atlas, atlasPixels.valid() ? atlasPixels.get() : atlas.LoadPixels(),
        static_cast<int>(size.x), static_cast<int>(size.y));
    rt::WindowRenderDevice& device = *window;
    rt::WorldRenderer renderer(device);
    Screenshots screenshots(options.screenshots);

    const FramePacer::Clock::duration pace = PaceOf(platform.Window(), device);
    FramePacer pacer(pace);
    // Each frame is drawn, then shown when due; it moves the game on by the time between the
    // last two frames shown (the first by one period: loading is no time of play).
    double elapsed = std::chrono::duration<double>(pace).count();
    for (;;) {
        const rt::World::StepResult result = session.Step(options.dt.value_or(elapsed));
        if (result == rt::World::StepResult::Quit) break;
        renderer.Render(world);
        elapsed = pacer.WaitToShow();
        device.Present();
        // While paused the frame shows the pause notice and nothing of the game moves.
        if (result == rt::World::StepResult::Paused) continue;
        const bool last = session.LastFrameRan();
        screenshots.Take(world.FrameCount() - 1, world, renderer);
        session.Dump(last);
        if (last) break;
    }
    // Closing writes the WAV's sizes and the last of its samples: a failure there is the
    // run's, not a warning after it.
    if (audioOut) audioOut->Close();
    return 0;
}

}  // namespace app
