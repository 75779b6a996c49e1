#include "app/HeadlessLoop.h"

#include <map>
#include <memory>
#include <optional>

#include "app/FrameRenderer.h"
#include "app/Session.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/SoftwareRenderDevice.h"

namespace app {

namespace {

/// Draws the frames asked for by --screenshot off screen.
class Screenshots {
public:
    explicit Screenshots(const std::vector<Screenshot>& wanted) {
        for (const Screenshot& shot : wanted) _files.emplace(shot.frame, shot.file);
    }

    void Take(long long frame, Session& session) {
        const auto [first, last] = _files.equal_range(frame);
        if (first == last) return;
        if (!_device) {
            const rt::Vec2 size = session.RenderSize();
            _device = std::make_unique<rt::SoftwareRenderDevice>(
                session.Atlas(), static_cast<int>(size.x), static_cast<int>(size.y));
            _renderer.emplace(*_device);
        }
        _renderer->Render(session.CurrentScene(), session.Atlas(), session.Ui(), session.Overlay());
        for (auto it = first; it != last; ++it) _device->SavePng(it->second);
    }

private:
    std::multimap<long long, std::filesystem::path> _files;
    std::unique_ptr<rt::SoftwareRenderDevice> _device;
    std::optional<FrameRenderer> _renderer;
};

}  // namespace

int RunHeadless(Session& session, const Options& options) {
    constexpr double DefaultFrameTime = 1.0 / 60.0;
    rt::HeadlessPlatform platform(
        session.Runtime().events,
        {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
    session.Start(platform);
    std::optional<rt::WavWriter> audioOut;
    if (!options.audioOut.empty()) audioOut.emplace(options.audioOut);
    rt::VirtualAudioDevice device(session.Mixer(), audioOut ? &*audioOut : nullptr);
    Screenshots screenshots(options.screenshots);

    const double dt = options.dt.value_or(DefaultFrameTime);
    const rt::Clock& clock = session.Runtime().clock;
    for (long long frame = 0;; ++frame) {
        session.BeginFrame(dt);
        const bool last = session.FinishFrame(frame);
        // Sound and adverts run on real time: a frozen game clock stops neither.
        device.Advance(clock.UnscaledDeltaTime());
        session.UpdateAds(clock.UnscaledDeltaTime());
        screenshots.Take(frame, session);
        session.Dump(frame, last);
        if (last) break;
    }
    return 0;
}

}  // namespace app
