#pragma once

#include <cstdint>

namespace tools {

/// A number from 0 to 1 that depends only on `i` and `seed`: scatter that never changes.
inline float Scatter(int i, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(i) * 2654435761u ^ seed * 2246822519u;
    h = (h ^ (h >> 15)) * 2246822519u;
    h ^= h >> 13;
    return static_cast<float>(h % 10000u) / 10000.0f;
}

}  // namespace tools
