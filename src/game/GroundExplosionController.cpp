/*
 * Destroys the scorch once it has scrolled below the playfield, checking its height every Tick.
 */
#include "game/GroundExplosionController.h"

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"

namespace game {

void GroundExplosionController::Tick() {
    if (Object().Position().y < -GameManager::BorderY) OwnerScene().Destroy(Object());
}

}  // namespace game
