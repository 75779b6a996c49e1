/*
 * Hands out scene indices, reusing the last freed one first, and voids old handles by generation.
 */
#include "scene/SceneTable.h"

namespace rt {

SceneTable::Id SceneTable::Add(Scene& scene) {
    std::uint32_t index;
    if (!_free.empty()) {
        index = _free.back();
        _free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_entries.size());
        _entries.emplace_back();
    }
    _entries[index].scene = &scene;
    return {index, _entries[index].generation};
}

void SceneTable::Remove(Id id) {
    Entry& entry = _entries[id.index];
    entry.scene = nullptr;
    // After {0, 1} is removed, the next Add returns {0, 2} and Find({0, 1}) gives null.
    ++entry.generation;
    _free.push_back(id.index);
}

}  // namespace rt
