#include "DrumKit.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"

namespace music {
namespace {

constexpr double Rate = Score::SampleRate;

class Noise final {
public:
    explicit Noise(std::uint32_t seed) : _state(seed * 2654435761u + 1u) {}
    double Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state / 2147483648.0 - 1.0;
    }

private:
    std::uint32_t _state;
};

}  // namespace

std::vector<float> DrumKit::Hit(Drum drum, double level, std::uint32_t seed, std::int64_t limit) {
    // Each drum rings until its slowest decay has fallen by some 55 dB.
    const double seconds[] = {1.0, 0.5, 0.12, 0.7, 2.9};
    auto length = std::int64_t(seconds[int(drum)] * Rate);
    if (limit >= 0) length = std::min(length, limit);
    std::vector<float> samples(std::size_t(std::max<std::int64_t>(length, 0)));
    Noise noise(seed);
    Filter filter;
    switch (drum) {
        case Drum::Snare:
            filter.Set(2200.0, 0.35, Rate);
            break;
        case Drum::Hat:
        case Drum::OpenHat:
            filter.Set(8000.0, 0.2, Rate);
            break;
        case Drum::Crash:
            filter.Set(4500.0, 0.1, Rate);
            break;
        case Drum::Kick:
            filter.Set(3000.0, 0.0, Rate);
            break;
    }
    double phase = 0.0;
    for (std::int64_t n = 0; n < length; ++n) {
        const double t = n / Rate;
        double value = 0.0;
        switch (drum) {
            case Drum::Kick: {
                // The pitch falls from a knock to a low boom; a few milliseconds of noise
                // give the beater's click.
                const double frequency = 48.0 + 110.0 * std::exp(-t / 0.035);
                phase += frequency / Rate;
                value = std::sin(2.0 * std::numbers::pi * phase) * std::exp(-t / 0.16) +
                        filter.Step(noise.Next()).lowPass * 0.5 * std::exp(-t / 0.004);
                break;
            }
            case Drum::Snare: {
                phase += (185.0 + 40.0 * std::exp(-t / 0.02)) / Rate;
                value = 0.55 * std::sin(2.0 * std::numbers::pi * phase) * std::exp(-t / 0.045) +
                        0.9 * filter.Step(noise.Next()).bandPass * std::exp(-t / 0.075) +
                        0.25 * noise.Next() * std::exp(-t / 0.03);
                break;
            }
            case Drum::Hat:
                value = 0.7 * filter.Step(noise.Next()).highPass * std::exp(-t / 0.018);
                break;
            case Drum::OpenHat:
                value = 0.6 * filter.Step(noise.Next()).highPass * std::exp(-t / 0.11);
                break;
            case Drum::Crash:
                value = 0.55 * filter.Step(noise.Next()).highPass * std::exp(-t / 0.45);
                break;
        }
        // A hit rises over a millisecond and its last few milliseconds fade to nothing, so
        // neither its start nor a cut end clicks.
        const double edge =
            std::min({1.0, (n + 1) / (0.001 * Rate), double(length - n) / (0.004 * Rate)});
        samples[std::size_t(n)] = float(value * level * edge);
    }
    return samples;
}

}  // namespace music
