#include "app/HeadlessLoop.h"

#include <memory>
#include <optional>

#include "app/FrameRenderer.h"
#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/SoftwareRenderDevice.h"

namespace app {

int RunHeadless(Session& session, const Options& options) {
    constexpr double DefaultFrameTime = 1.0 / 60.0;
    rt::HeadlessPlatform platform(
        session.Runtime().events,
        {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
    session.Start(platform);
    std::optional<rt::WavWriter> audioOut;
    if (!options.audioOut.empty()) audioOut.emplace(options.audioOut);
    rt::VirtualAudioDevice device(session.Mixer(), audioOut ? &*audioOut : nullptr);

    // Screenshots are drawn off screen, at the resolution the game set at start-up.
    Screenshots screenshots(options.screenshots);
    std::unique_ptr<rt::SoftwareRenderDevice> canvas;
    std::optional<FrameRenderer> renderer;
    if (!screenshots.Empty()) {
        const rt::Vec2 size = session.RenderSize();
        canvas = std::make_unique<rt::SoftwareRenderDevice>(
            session.Atlas(), static_cast<int>(size.x), static_cast<int>(size.y));
        renderer.emplace(*canvas);
    }

    const double dt = options.dt.value_or(DefaultFrameTime);
    const rt::Clock& clock = session.Runtime().clock;
    for (long long frame = 0;; ++frame) {
        session.Runtime().input.BeginFrame();
        session.AdvanceClock(dt);
        const bool last = session.FinishFrame(frame);
        // Sound and adverts run on real time: a frozen game clock stops neither.
        device.Advance(clock.UnscaledDeltaTime());
        session.UpdateAds(clock.UnscaledDeltaTime());
        if (renderer) screenshots.Take(frame, session, *renderer);
        session.Dump(frame, last);
        if (last) break;
    }
    // Closing writes the WAV's sizes and the last of its samples: a failure there is the
    // run's, not a warning after it.
    if (audioOut) audioOut->Close();
    return 0;
}

}  // namespace app
