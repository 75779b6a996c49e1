#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The sprites the sprite maker knows, as recipes, in named sets: the demo scene's set and
/// the test fixture's own small one.
class SpriteCatalogue final {
public:
    /// demo/ship, demo/rock, demo/star, demo/spark0..5, demo/button and demo/ground.
    static std::vector<SpriteRecipe> Demo();
    /// catcher (a 64 x 16 bar) and drop (a 16 x 16 disc), pale so the fixture can tint them.
    static std::vector<SpriteRecipe> Fixture();
};

}  // namespace tools
