/*
 * Lowers a beam segment by its speed times the frame time, after the border check has seen its
 * position.
 */
#include "bosses/WaveCannonController.h"

#include "game/GameManager.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void WaveCannonController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().Position(), Object());
    Object().Translate({0.0f, -Speed * Runtime().clock.DeltaTime(), 0.0f});
}

}  // namespace game
