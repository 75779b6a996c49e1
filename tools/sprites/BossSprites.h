#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The end of every stage in the game set at 32 pixels a world unit: the eight bosses,
/// drawn nose down like the enemies and four to six units wide, each with its glowing core
/// (the one place shots hurt it) at the centre of its sprite and its weapon mounts where
/// its weapons leave; the shield plate that guards a core; and the weapons, bright on
/// every ground and sky so they are seen in time.
class BossSprites final {
public:
    /// game/boss1..8, game/boss_shield, game/laser, game/wave_cannon and its charge-up
    /// game/wave_cannon_warning0..5, game/plasma and game/plasma_warning0..5, and the ring
    /// bullet game/ring_laser.
    static std::vector<SpriteRecipe> Game();
};

}  // namespace tools
