#include "app/HeadlessLoop.h"

#include <optional>

#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/platform/headless/HeadlessPlatform.h"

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

    const double dt = options.dt.value_or(DefaultFrameTime);
    const rt::Clock& clock = session.Runtime().clock;
    for (long long frame = 0;; ++frame) {
        session.BeginFrame(dt);
        const bool last = session.FinishFrame(frame);
        // Sound and adverts run on real time: a frozen game clock stops neither.
        device.Advance(clock.UnscaledDeltaTime());
        session.UpdateAds(clock.UnscaledDeltaTime());
        session.Dump(frame, last);
        if (last) break;
    }
    return 0;
}

}  // namespace app
