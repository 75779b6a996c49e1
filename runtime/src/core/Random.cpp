#include "runtime/core/Random.h"

namespace rt {

void Random::Seed(std::uint64_t seed) {
    std::seed_seq sequence{static_cast<std::uint32_t>(seed),
                           static_cast<std::uint32_t>(seed >> 32)};
    _engine.seed(sequence);
}

float Random::Range(float a, float b) {
    // Dividing by the largest draw (not one past it) makes both ends reachable.
    const double unit = static_cast<double>(_engine()) / static_cast<double>(std::mt19937::max());
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

int Random::Range(int a, int b) {
    if (b <= a) return a;
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // Lemire's multiply-and-reject: unbiased and the same on every platform.
    std::uint64_t product = static_cast<std::uint64_t>(_engine()) * span;
    std::uint32_t low = static_cast<std::uint32_t>(product);
    if (low < span) {
        const std::uint32_t threshold = static_cast<std::uint32_t>((0x100000000ull - span) % span);
        while (low < threshold) {
            product = static_cast<std::uint64_t>(_engine()) * span;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<int>(a + static_cast<std::int64_t>(product >> 32));
}

}  // namespace rt
