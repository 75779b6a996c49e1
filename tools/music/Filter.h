#pragma once

namespace music {

/// A resonant state-variable filter (the trapezoidal form, which stays stable while its
/// cutoff moves every sample), used for the instruments' low-pass and the drums' noise.
class Filter final {
public:
    struct Outputs {
        double lowPass;
        double bandPass;
        double highPass;
    };

    /// `resonance` from 0 (none) to just under 1 (ringing).
    void Set(double cutoff, double resonance, double sampleRate);
    Outputs Step(double input);

private:
    double _a1 = 1.0;
    double _a2 = 0.0;
    double _a3 = 0.0;
    double _k = 2.0;
    double _ic1 = 0.0;
    double _ic2 = 0.0;
};

}  // namespace music
