/*
 * Runs a two-integrator state-variable filter: Set turns cutoff and resonance into coefficients,
 * leaving the integrators alone, and Step advances them by one sample.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace music {

void Filter::Set(double cutoff, double resonance, double sampleRate) {
    // The clamp stops short of half the sample rate, where the tangent blows up.
    const double g =
        std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * sampleRate) / sampleRate);
    _k = 2.0 - 2.0 * std::clamp(resonance, 0.0, 0.97);
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

Filter::Outputs Filter::Step(double input) {
    const double v3 = input - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return {v2, v1, input - _k * v1 - v2};
}

}  // namespace music
