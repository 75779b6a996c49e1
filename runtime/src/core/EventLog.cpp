/*
 * Collects events while recording is on; taking them swaps the list out, leaving the log empty.
 */
#include "runtime/core/EventLog.h"

namespace rt {

void EventLog::Add(nlohmann::ordered_json event) {
    if (_recording) _events.push_back(std::move(event));
}

std::vector<nlohmann::ordered_json> EventLog::TakeAll() {
    std::vector<nlohmann::ordered_json> taken;
    taken.swap(_events);
    return taken;
}

}  // namespace rt
