/*
 * Synthesises one note per call. Play fixes the note's length from gate and release, then works
 * out for each sample the envelope level, the vibrato's bend, the oscillators and the filter. The
 * envelope has to come first because the filter's cutoff follows it. Phases and filter state are
 * local to Play, so one note leaves nothing behind for the next.
 */
#include "Instrument.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Filter.h"

namespace music {
namespace {

constexpr double Rate = Score::SampleRate;
constexpr double VibratoRate = 5.5;
/// Held notes sound plain at first; the vibrato fades in after this many seconds.
constexpr double VibratoDelay = 0.18;
constexpr double VibratoFadeIn = 0.3;
/// The shortest attack and release, so no note starts or stops with a click.
constexpr double ShortestEdge = 0.002;

/// The correction that takes the step out of a naive saw or pulse at each wrap, so the
/// high notes do not alias.
double Blep(double phase, double step) {
    // Just after the wrap the correction climbs from -1 to 0 over one step; just before it, from 0
    // to 1.
    if (phase < step) {
        const double t = phase / step;
        return t + t - t * t - 1.0;
    }
    if (phase > 1.0 - step) {
        const double t = (phase - 1.0) / step;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Instrument::Oscillate(double phase, double step) const {
    switch (_settings.wave) {
        case Wave::Pulse: {
            const double duty = _settings.duty;
            const double value = phase < duty ? 1.0 : -1.0;
            // The shift by 1 - duty brings the falling edge to phase 0, where Blep expects a wrap:
            // with duty 0.25, phase 0.25 becomes 0. The last term removes the constant offset an
            // uneven pulse has.
            return value + Blep(phase, step) - Blep(std::fmod(phase + 1.0 - duty, 1.0), step) -
                   (2.0 * duty - 1.0);
        }
        case Wave::Saw:
            // Subtracted because a saw jumps down at its wrap, where the pulse jumps up.
            return 2.0 * phase - 1.0 - Blep(phase, step);
        case Wave::Triangle:
            return 1.0 - 4.0 * std::abs(phase - 0.5);
        default:
            return std::sin(2.0 * std::numbers::pi * phase);
    }
}

std::vector<float> Instrument::Play(int pitch, double velocity, std::int64_t gate,
                                    std::int64_t limit) const {
    const double attack = std::max(_settings.attack, ShortestEdge) * Rate;
    const double decay = std::max(_settings.decay, ShortestEdge) * Rate;
    auto release = std::int64_t(std::max(_settings.release, ShortestEdge) * Rate);
    // With gate 4800, release 3840 and limit 4800, the release shrinks to 1200 and the gate to
    // 3600, which ends the note exactly at the limit.
    if (limit >= 0 && gate + release > limit) {
        release =
            std::min(release, std::max<std::int64_t>(std::int64_t(ShortestEdge * Rate), limit / 4));
        gate = std::max<std::int64_t>(0, limit - release);
    }
    const std::int64_t length = gate + release;
    std::vector<float> samples(std::size_t(std::max<std::int64_t>(length, 0)));

    // MIDI pitch 69 is the A at 440 Hz, and 12 semitones double it: 81 gives 880.
    const double frequency = 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
    const int copies = _settings.chorus > 0.0 ? 2 : 1;
    double ratios[2] = {1.0, 1.0};
    if (copies == 2) {
        // Each copy takes half the detuning, hence 2400 rather than the 1200 cents of an octave.
        ratios[0] = std::pow(2.0, -_settings.chorus / 2400.0);
        ratios[1] = std::pow(2.0, _settings.chorus / 2400.0);
    }
    // The second copy starts a third of a cycle on, so the two never cancel at the onset.
    double phases[2] = {0.0, 1.0 / 3.0};
    Filter filter;
    double level = 0.0;
    double releaseFrom = 0.0;
    const double sustain = _settings.sustain;
    for (std::int64_t n = 0; n < length; ++n) {
        if (n < gate) {
            if (n < attack) {
                level = n / attack;
            } else {
                // After one decay time about 5% of the fall towards the sustain level remains.
                level = sustain + (1.0 - sustain) * std::exp(-3.0 * (n - attack) / decay);
            }
            // Remembered so the release starts from the level actually reached, even when the gate
            // ends during the attack.
            releaseFrom = level;
        } else {
            const double x = 1.0 - double(n - gate) / double(release);
            level = releaseFrom * x * x;
        }
        const double seconds = n / Rate;
        double bend = 1.0;
        if (_settings.vibrato > 0.0 && seconds > VibratoDelay) {
            const double depth = std::min(1.0, (seconds - VibratoDelay) / VibratoFadeIn);
            bend = std::pow(2.0, _settings.vibrato * depth *
                                     std::sin(2.0 * std::numbers::pi * VibratoRate * seconds) /
                                     1200.0);
        }
        double value = 0.0;
        for (int c = 0; c < copies; ++c) {
            const double step = frequency * ratios[c] * bend / Rate;
            value += Oscillate(phases[c], step);
            // The phase is accumulated, not computed from `n`, so a changing bend never makes it
            // jump; the next line wraps it into the 0 to 1 range Blep relies on.
            phases[c] += step;
            phases[c] -= std::floor(phases[c]);
        }
        value /= copies;
        if (_settings.cutoff > 0.0) {
            filter.Set(_settings.cutoff * (1.0 + _settings.sweep * level), _settings.resonance,
                       Rate);
            value = filter.Step(value).lowPass;
        }
        samples[std::size_t(n)] = float(value * level * velocity * _settings.volume);
    }
    return samples;
}

}  // namespace music
