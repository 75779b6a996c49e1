#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace rt {

/// The objects a game keeps one of for as long as its world runs (its singletons: the
/// scene's current controller, the advert managers, the launch switches), one per type,
/// made on first use and destroyed with the world, the newest first. They live here rather
/// than in statics so that a new world, a new test, starts from none.
class InstanceStore final {
public:
    InstanceStore() = default;
    InstanceStore(const InstanceStore&) = delete;
    InstanceStore& operator=(const InstanceStore&) = delete;
    ~InstanceStore() { Clear(); }

    /// The instance of T, made by `make()` (a std::unique_ptr<T>) on first use.
    template <class T, class Make>
    T& Get(Make&& make) {
        for (const Entry& entry : _entries) {
            if (entry.type == &TypeKey<T>) return *static_cast<T*>(entry.object);
        }
        std::unique_ptr<T> made = std::forward<Make>(make)();
        T& object = *made;
        _entries.push_back(
            {&TypeKey<T>, made.release(), [](void* object) { delete static_cast<T*>(object); }});
        return object;
    }
    /// The instance of T, value-initialised on first use.
    template <class T>
    T& Get() {
        return Get<T>([] { return std::make_unique<T>(); });
    }

    /// Destroys every instance, the newest first.
    void Clear() {
        while (!_entries.empty()) {
            const Entry entry = _entries.back();
            _entries.pop_back();
            entry.destroy(entry.object);
        }
    }

private:
    // One address per type, the same in every library of the program.
    template <class T>
    static inline const char TypeKey = 0;

    struct Entry {
        const void* type;
        void* object;
        void (*destroy)(void*);
    };

    std::vector<Entry> _entries;
};

}  // namespace rt
