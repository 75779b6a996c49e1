#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// One segment of the wave cannon beam of Boss2 and Boss8. Segments are children of the
/// boss: each falls away below it while following every sweep and sway of the boss, so a
/// stream of them hangs as a column under the boss. A segment leaves at the playfield's
/// borders, or with the boss when the boss is destroyed.
class WaveCannonController final : public rt::GameBehaviour {
public:
    static constexpr const char* ClassName = "WaveCannonController";
    static constexpr float Speed = 15.0f;

    /// Tests the borders on the segment's world position (its parent, the boss, moves),
    /// then falls on relative to the boss.
    void Tick() override;
};

}  // namespace game
