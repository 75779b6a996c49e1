/*
 * Drifts an item down one unit a second until the ship is its parent; the null test keeps a
 * parentless item from counting as carried while there is no player.
 */
#include "player/ItemController.h"

#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void ItemController::Tick() {
    if (Carried()) return;
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
    Object().Translate({0.0f, -Speed * Runtime().clock.DeltaTime(), 0.0f});
}

bool ItemController::Carried() const {
    const rt::SceneObject* parent = Object().Parent();
    return parent != nullptr && parent == GameManager::Instance(Runtime())->Player();
}

}  // namespace game
