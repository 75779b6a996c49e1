#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The sprites the sprite maker knows, as recipes, in named sets: the demo scene's set, the
/// game scene's set, the desktop icon's sizes and the test fixture's own small one.
class SpriteCatalogue final {
public:
    /// demo/ship, demo/rock, demo/star, demo/spark0..5, demo/button and demo/ground.
    static std::vector<SpriteRecipe> Demo();
    /// The game scene at 32 pixels a world unit: game/ship and game/ship_rapid, the three
    /// stars game/star_small, _medium and _large, the star field tile game/starfield (9 x 16
    /// units of haze and stars), the airborne game/explosion0..7 and the
    /// game/ground_explosion0..7, the lives icon game/life, the stage grounds, their set
    /// pieces and the skies from GroundSprites, the enemies' art from EnemySprites, the
    /// pylons from ObstacleSprites, the bosses' art from BossSprites and the ship's shots,
    /// items and game-over panel from CombatSprites.
    static std::vector<SpriteRecipe> Game();
    /// The desktop icon in its sizes, 48x48 to 512x512, from IconSprites.
    static std::vector<SpriteRecipe> Icons();
    /// catcher (a 64 x 16 bar) and drop (a 16 x 16 disc), pale so the fixture can tint them.
    static std::vector<SpriteRecipe> Fixture();
};

}  // namespace tools
