#pragma once

#include <vector>

#include "SpriteRecipe.h"

namespace tools {

/// The solid ground pieces of the later stages at 32 pixels a world unit: armoured pylons
/// that stand up off the ground into the ship's path. They must read at a glance as
/// something to fly around rather than shoot, so they are drawn tall, with a long shadow,
/// hazard stripes and a warning light, in colours apart from the turrets' drab.
class ObstacleSprites final {
public:
    /// game/pylon: a square armoured tower seen from above, 48 x 48 pixels.
    static std::vector<SpriteRecipe> Game();
};

}  // namespace tools
