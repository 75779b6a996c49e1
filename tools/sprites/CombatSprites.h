#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The ship's half of the fight in the game set at 32 pixels a world unit: its shots and
/// the spark a shot leaves on what it hits, the power-up items it picks up, and the
/// game-over panel with its button plate. Shots are cyan and white, the one colour pair
/// the enemies' magenta and orange rounds never use; items are framed square capsules, a
/// shape no bullet has.
class CombatSprites final {
public:
    /// game/shot (pointing up), game/slant_shot (pointing up and left, for the front-left
    /// corner), the impact spark game/shot_explosion0..3, the items game/item_booster,
    /// game/item_rapid and game/item_pod (the pod drawn for the front-left corner), the
    /// panel backdrop game/panel (224 x 160) and the button plate game/button (96 x 32).
    static std::vector<SpriteRecipe> Game();
};

}  // namespace tools
