#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The hostile half of the game set at 32 pixels a world unit: what the ship fights and
/// what it dodges. Airborne enemies face down the screen, the way they fly at the ship;
/// turrets stand on the ground layer beneath them with a shadow cast to the bottom right.
class EnemySprites final {
public:
    /// game/enemy1..10 (nose down), game/turret1..3 (barrels down), the enemy shots
    /// game/bullet and game/bullet_large, and the editor's game/spawner_marker.
    static std::vector<SpriteRecipe> Game();
};

}  // namespace tools
