#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace rt {

/// What happened in the game that a test or tool may want to see (sounds, music, scene
/// loads, adverts, links, record saves), in order. Events are kept only while someone
/// listens (the state dump), so long runs without a dump do not grow it.
class EventLog {
public:
    void SetRecording(bool recording) { _recording = recording; }
    bool Recording() const { return _recording; }

    /// Appends `event`, a JSON object with at least a "type", when recording.
    void Add(nlohmann::ordered_json event);
    /// Everything added since the last call, oldest first.
    std::vector<nlohmann::ordered_json> TakeAll();

private:
    bool _recording = false;
    std::vector<nlohmann::ordered_json> _events;
};

}  // namespace rt
