/*
 * Ends an explosion by having its scene destroy the object.
 */
#include "game/ExplosionController.h"

#include "runtime/scene/Scene.h"

namespace game {

void ExplosionController::OnAnimationEventFinish() {
    OwnerScene().Destroy(Object());
}

}  // namespace game
