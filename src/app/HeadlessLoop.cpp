#include "app/HeadlessLoop.h"

#include <memory>
#include <optional>

#include "app/Screenshots.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/SoftwareRenderDevice.h"
#include "runtime/world/WorldRenderer.h"

namespace app {

int RunHeadless(Session& session, const Options& options) {
    constexpr double DefaultFrameTime = 1.0 / 60.0;
    rt::World& world = session.World();
    rt::HeadlessPlatform platform(
        world.Runtime().events,
        {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
    session.Start(platform);
    std::optional<rt::WavWriter> audioOut;
    if (!options.audioOut.empty()) audioOut.emplace(options.audioOut);
    rt::VirtualAudioDevice device(world.Sound(), audioOut ? &*audioOut : nullptr);
    world.SetAudioOutput(&device);

    // Screenshots are drawn off screen, at the resolution the game set at start-up.
    Screenshots screenshots(options.screenshots);
    std::unique_ptr<rt::SoftwareRenderDevice> canvas;
    std::optional<rt::WorldRenderer> renderer;
    if (!screenshots.Empty()) {
        const rt::Vec2 size = world.RenderSize();
        canvas = std::make_unique<rt::SoftwareRenderDevice>(world.Atlas(), static_cast<int>(size.x),
                                                            static_cast<int>(size.y));
        renderer.emplace(*canvas);
    }

    const double dt = options.dt.value_or(DefaultFrameTime);
    for (bool last = false; !last;) {
        // The headless platform never pauses.
        session.Step(dt);
        last = session.LastFrameRan();
        if (renderer) screenshots.Take(world.FrameCount() - 1, world, *renderer);
        session.Dump(last);
    }
    // Closing writes the WAV's sizes and the last of its samples: a failure there is the
    // run's, not a warning after it.
    if (audioOut) audioOut->Close();
    return 0;
}

}  // namespace app
