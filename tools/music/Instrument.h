#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace music {

/// Plays one tonal note of an instrument: band-limited oscillators (one, or two detuned
/// for the chorus), an optional vibrato, an ADSR envelope and an optional low-pass whose
/// cutoff can follow the envelope.
class Instrument final {
public:
    explicit Instrument(const InstrumentSettings& settings) : _settings(settings) {}

    /// The note's samples: held for `gate` samples, then released. With `limit` >= 0 the
    /// note is released early enough to be silent by sample `limit`.
    std::vector<float> Play(int pitch, double velocity, std::int64_t gate,
                            std::int64_t limit) const;

private:
    double Oscillate(double phase, double step) const;

    InstrumentSettings _settings;
};

}  // namespace music
