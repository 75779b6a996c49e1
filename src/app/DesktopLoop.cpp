#include "app/DesktopLoop.h"

#include <SDL.h>

#include <future>
#include <optional>

#include "app/FrameRenderer.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/data/DataError.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/SdlPlatform.h"
#include "runtime/platform/sdl/SdlRenderDevice.h"
#include "runtime/render/PixelImage.h"

namespace app {
namespace {

/// Paces the loop without vsync (a software renderer), where it would otherwise spin: each
/// frame lasts at least `shortest` seconds. The first frame follows start-up at once and
/// counts as one shortest frame, so loading is no time of play.
class FramePacer {
public:
    explicit FramePacer(double shortest) : _shortest(shortest) {}

    /// Waits out the rest of the shortest frame; returns the seconds since the last call.
    double NextFrame() {
        if (!_started) {
            _started = true;
            _last = SDL_GetPerformanceCounter();
            return _shortest;
        }
        double elapsed = Since(_last);
        if (elapsed < _shortest) {
            SDL_Delay(static_cast<Uint32>((_shortest - elapsed) * 1000.0));
            elapsed = Since(_last);
        }
        _last = SDL_GetPerformanceCounter();
        return elapsed;
    }

private:
    static double Since(Uint64 then) {
        return static_cast<double>(SDL_GetPerformanceCounter() - then) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    double _shortest;
    bool _started = false;
    Uint64 _last = 0;
};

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
    rt::SdlRenderDevice device(platform.Window(), atlas,
                               atlasPixels.valid() ? atlasPixels.get() : atlas.LoadPixels(),
                               static_cast<int>(size.x), static_cast<int>(size.y));
    FrameRenderer renderer(device);
    Screenshots screenshots(options.screenshots);

    const rt::Clock& clock = session.Runtime().clock;
    // Without vsync frames are paced to about this rate instead.
    FramePacer pacer(1.0 / 120.0);
    for (long long frame = 0;;) {
        const double elapsed = pacer.NextFrame();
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
    // Closing writes the WAV's sizes and the last of its samples: a failure there is the
    // run's, not a warning after it.
    if (audioOut) audioOut->Close();
    return 0;
}

}  // namespace app
