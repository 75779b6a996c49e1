#include "runtime/platform/Platform.h"

#include "platform/WebUrl.h"
#include "runtime/core/EventLog.h"
#include "runtime/core/Log.h"

namespace rt {

bool Platform::OpenUrl(std::string_view url) {
    if (const std::string problem = WebUrlProblem(url); !problem.empty()) {
        LogWarning("not opening '" + std::string(url) + "': " + problem);
        return false;
    }
    _events.Add({{"type", "url"}, {"url", std::string(url)}});
    return LaunchBrowser(std::string(url));
}

}  // namespace rt
