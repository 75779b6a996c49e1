#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The stage grounds and the skies behind them, at 32 pixels a world unit. Each stage's
/// ground is a family of seamless 64 x 64 tiles, game/groundN and its variants
/// game/groundN_1 .. _5, which all draw the same border so that any arrangement of them
/// joins without a seam and only their insides differ, and the set pieces game/groundN_<piece>
/// that the ground layout lays over the tiles so a stage reads as a place: rivers, lakes,
/// woods, towns, craters, hangars. Pieces named _run join end to end down the stage. The
/// grounds keep to calm, middling colours so the bullets, shots and items stay easy to see.
/// The skies are the seamless tiles game/background1 and 2.
class GroundSprites final {
public:
    /// Tiles per ground: the plain one and its variants.
    static constexpr int Variants = 6;
    /// The width of the border, in pixels, that every variant of a ground shares.
    static constexpr int Border = 4;

    static std::vector<SpriteRecipe> Game();
};

}  // namespace tools
