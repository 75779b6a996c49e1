#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The title screen's art in the game set: the game's name as a drawn logo and the hero
/// picture of the ship climbing on its engine trail, both shown as UI images stretched to
/// their frames, so they are drawn at about one pixel a reference unit.
class TitleSprites final {
public:
    /// game/logo (480 x 120: STRATOBLAST in bold block letters, outlined, bevelled and
    /// extruded, a ship's streak beneath and star glints on it) and game/title_ship
    /// (128 x 168: `ship`, the in-game ship recipe, drawn larger over a glow with a long
    /// engine trail).
    static std::vector<SpriteRecipe> Game(const SpriteRecipe& ship);
};

}  // namespace tools
