#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

namespace rt {
class Scene;
class SceneObject;
class RecordStore;
struct Services;
}  // namespace rt

namespace app {

/// The state dump: one JSON line per chosen frame, written after that frame's removals,
/// with every object of the scene, the events since the previous line, the saved records
/// and, while keys or a pad have put the focus on a button, its path.
class StateDump {
public:
    /// Opens `file` ("-": stdout); throws std::runtime_error naming the file. With `tags`,
    /// only objects carrying one of them are written.
    StateDump(const std::filesystem::path& file, long long every, std::vector<long long> frames,
              std::vector<std::string> tags = {});
    ~StateDump();
    StateDump(const StateDump&) = delete;
    StateDump& operator=(const StateDump&) = delete;

    /// Whether `frame` is among the frames to dump.
    bool Wants(long long frame) const;
    /// Writes the line of `frame` (with the UI focus when there is one); throws
    /// std::runtime_error naming the file when it cannot be written whole.
    void Write(long long frame, const rt::Scene& scene, rt::Services& services,
               const rt::SceneObject* focus = nullptr);
    /// The frame written last, or -1.
    long long LastWritten() const { return _lastWritten; }

private:
    std::FILE* _out = nullptr;
    bool _ownsFile = false;
    std::string _name;  // the file as messages name it
    long long _every;
    std::set<long long> _frames;
    std::set<std::string, std::less<>> _tags;
    long long _lastWritten = -1;
};

/// One object's entry in the dump.
nlohmann::ordered_json DumpObject(const rt::SceneObject& object);

}  // namespace app
