#include "screens/ApplicationInitializer.h"

#include <cmath>
#include <cstdint>

#include "runtime/platform/Platform.h"
#include "runtime/scene/Services.h"

namespace game {

void ApplicationInitializer::OnLoad(rt::Services& services) const {
    const rt::Vec2 screen = services.platform->ScreenSize();
    const auto w = static_cast<std::int64_t>(std::lround(screen.x));
    const auto h = static_cast<std::int64_t>(std::lround(screen.y));
    // Whole-number arithmetic keeps the limiting side exact and cuts the other one exactly:
    // a float scale can land a hair under the target and lose a pixel. The threshold
    // w / h >= 9 / 16 is tested the same way, so a 9:16 screen takes the height side.
    rt::Platform::Resolution resolution{.fullScreen = true, .refreshRate = PreferredRefreshRate};
    if (h > 0 && w * 16 >= h * 9) {
        resolution.height = TargetHeight;
        resolution.width = static_cast<int>(TargetHeight * w / h);
    } else if (w > 0) {
        resolution.width = TargetWidth;
        resolution.height = static_cast<int>(TargetWidth * h / w);
    }
    services.platform->SetResolution(resolution);
    services.input.SetMultiTouchEnabled(false);
}

}  // namespace game
