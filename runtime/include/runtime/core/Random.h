#pragma once

#include <cstdint>
#include <random>

namespace rt {

/// The one random source of a run. Seeded once, so a run with the same seed, frame time and
/// input draws the same numbers. The draws are defined here rather than by the standard
/// library's distributions, whose results differ between implementations.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) { Seed(seed); }

    /// Seeds from all 64 bits, so seeds that differ only in their high half differ too.
    void Seed(std::uint64_t seed);

    /// A float drawn uniformly from the closed range [a, b].
    float Range(float a, float b);
    /// An int drawn uniformly from the half-open range [a, b); `a` when the range is empty.
    int Range(int a, int b);

private:
    std::mt19937 _engine;
};

}  // namespace rt
