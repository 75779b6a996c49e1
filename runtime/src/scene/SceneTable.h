#pragma once

// Every live scene of the process, by index, each index with the generation it is at: a
// scene takes an index when it is made and gives it back, one generation on, when it is
// destroyed. A handle names its scene by index and generation, so it can tell that the
// scene (or the world that held it) has gone instead of reading freed memory, as Box2D's
// ids tell a destroyed world. Scenes are made and handles read on one thread.

#include <cstdint>
#include <vector>

namespace rt {

class Scene;

class SceneTable final {
public:
    struct Id {
        std::uint32_t index = 0;
        std::uint32_t generation = 0;  // 0: no scene
    };

    /// Takes an index for `scene`.
    static Id Add(Scene& scene);
    /// Gives `id`'s index back; handles naming it read empty from now on.
    static void Remove(Id id);
    /// The scene `id` names, or null once it has gone.
    static Scene* Find(Id id) {
        if (id.index >= _entries.size()) return nullptr;
        const Entry& entry = _entries[id.index];
        return entry.generation == id.generation ? entry.scene : nullptr;
    }

private:
    struct Entry {
        Scene* scene = nullptr;
        std::uint32_t generation = 1;
    };

    static inline std::vector<Entry> _entries;
    static inline std::vector<std::uint32_t> _free;
};

}  // namespace rt
