#pragma once

#include <cstdint>
#include <vector>

#include "Score.h"

namespace music {

/// The noise drums: a kick that falls in pitch, a snare of tone and band-passed noise,
/// closed and open hats and a crash of high-passed noise. A hit always rings out in full;
/// its noise comes from `seed`, so the same score renders the same samples every time.
class DrumKit final {
public:
    /// With `limit` >= 0 the hit is faded out to silence by sample `limit`.
    static std::vector<float> Hit(Drum drum, double level, std::uint32_t seed, std::int64_t limit);
};

}  // namespace music
