/*
 * Collects events while recording is on; TakeAll hands them over in order and leaves the log
 * empty.
 */
#include "runtime/core/EventLog.h"

namespace rt {

void EventLog::Add(nlohmann::json event) {
    if (_recording) _events.push_back(std::move(event));
}

std::vector<nlohmann::json> EventLog::TakeAll() {
    std::vector<nlohmann::json> taken;
    taken.swap(_events);
    return taken;
}

}  // namespace rt
