/*
 * Recomputes the sky layer's x from the ship each frame instead of accumulating it: ship x 2 gives
 * -1.6.
 */
#include "screens/SkyManager.h"

#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"

namespace game {

void SkyManager::Tick() {
    const float shipX = GameManager::Instance(Runtime())->Player()->LocalPosition().x;
    Object().SetLocalPosition({-(shipX * WidthRate), Object().LocalPosition().y, 0.0f});
}

}  // namespace game
