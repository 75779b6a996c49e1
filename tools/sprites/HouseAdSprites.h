#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The game's own house adverts in the game set: the banner strip at the top of the title
/// and the poster and skip plate of the rewarded video. They are UI images drawn at one
/// pixel a reference unit, and they show the game's own craft, boss and logo, drawn from
/// those sprites' recipes so the adverts never drift from what the player sees.
class HouseAdSprites final {
public:
    /// game/house_banner (540 x 84, the strip's shape on a phone held upright: the ship
    /// firing at a boss on either side of a framed "PLAY STRATOBLAST" call, five stars and
    /// "8 STAGES 8 BOSSES"), game/house_video (540 x 700: key art of the ship climbing at
    /// the flagship through its fire, with a band for the video's title, a dial for its
    /// countdown and the logo below) and game/house_skip (160 x 64, the skip button's
    /// plate). `drawn` must hold game/ship, game/boss1, game/boss8 and game/logo.
    static std::vector<SpriteRecipe> Game(const std::vector<SpriteRecipe>& drawn);
};

}  // namespace tools
