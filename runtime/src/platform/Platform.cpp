/*
 * Caps the render resolution and hands web links that pass the check to the platform's browser
 * launcher.
 */
#include "runtime/platform/Platform.h"

#include <algorithm>
#include <cstdint>

#include "platform/WebUrl.h"
#include "runtime/core/EventLog.h"
#include "runtime/core/Log.h"

namespace rt {

void Platform::SetResolution(const Resolution& resolution) {
    _resolution = resolution;
    const std::int64_t longest = std::max(resolution.width, resolution.height);
    if (longest <= MaxRenderSide) return;
    const auto shrink = [longest](int side) {
        // Both sides shrink by one ratio: a longest side of twice MaxRenderSide halves each. The
        // product is 64-bit so it cannot overflow int, and a very thin side stays at least 1.
        return static_cast<int>(
            std::max<std::int64_t>(side * std::int64_t{MaxRenderSide} / longest, 1));
    };
    _resolution.width = shrink(resolution.width);
    _resolution.height = shrink(resolution.height);
}

bool Platform::OpenUrl(std::string_view url) {
    if (const std::string problem = WebUrlProblem(url); !problem.empty()) {
        LogWarning("refused to open the link " + Quoted(url) + ": " + problem);
        return false;
    }
    _events.Add({{"type", "url"}, {"url", std::string(url)}});
    return LaunchBrowser(std::string(url));
}

}  // namespace rt
