#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The game's icon for the desktop's menus and launchers: the ship climbing on its engine
/// trail over a glow, on a tile of night sky with a few stars, in the sizes a desktop
/// looks for. Every size is the same drawing scaled, drawn afresh at its own pixels.
class IconSprites final {
public:
    /// The sizes drawn, in pixels a side.
    static constexpr int Sizes[] = {48, 64, 128, 256, 512};

    /// "<N>x<N>" for each of Sizes: `ship`, the in-game ship recipe, on the icon's tile.
    static std::vector<SpriteRecipe> Icons(const SpriteRecipe& ship);
};

}  // namespace tools
