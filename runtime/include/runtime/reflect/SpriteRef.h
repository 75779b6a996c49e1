#pragma once

#include <string>

namespace rt {

/// A sprite named by its atlas region. `region` is the region's index once resolved
/// against the atlas, -1 before.
struct SpriteRef {
    std::string name;
    int region = -1;

    bool operator==(const SpriteRef& other) const { return name == other.name; }
    explicit operator bool() const { return !name.empty(); }
};

}  // namespace rt
