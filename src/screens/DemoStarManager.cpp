/*
 * Keeps each star tile at its own x, whatever its layer.
 */
#include "screens/DemoStarManager.h"

#include "runtime/scene/SceneObject.h"

namespace game {

float DemoStarManager::TileX(int, const rt::SceneObject& tile) const {
    return tile.LocalPosition().x;
}

}  // namespace game
