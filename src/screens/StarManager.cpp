/*
 * Shifts each star layer against the ship: at ship x 4, the layers stand at -1, -0.5 and about
 * -0.33.
 */
#include "screens/StarManager.h"

#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"

namespace game {

float StarManager::TileX(int layer, const rt::SceneObject&) const {
    const float shipX = GameManager::Instance(Runtime())->Player()->LocalPosition().x;
    return -(0.25f / static_cast<float>(layer + 1)) * shipX;
}

}  // namespace game
