/*
 * Ties three behaviour classes to their registry names, together with the methods registered by
 * name and the scene check of GameManager.
 */
#include "game/GameBehaviours.h"

#include "game/ExplosionController.h"
#include "game/GameManager.h"
#include "game/GroundExplosionController.h"
#include "runtime/reflect/Registry.h"

namespace game {

void RegisterGameBehaviours(rt::Registry& registry) {
    // Each string is separate from the C++ name beside it, so renaming a method in the class
    // leaves its registered name as it was.
    registry.Add<GameManager>("GameManager")
        .Method("ClearStage", &GameManager::ClearStage)
        .Method("Continue", &GameManager::Continue)
        .Method("ReturnTitle", &GameManager::ReturnTitle)
        .Method("Pause", &GameManager::Pause)
        .Method("Resume", &GameManager::Resume)
        .Method("QuitToTitle", &GameManager::QuitToTitle)
        .CheckScene(&GameManager::SceneProblems);
    registry.Add<ExplosionController>("ExplosionController")
        .Method("OnAnimationEventFinish", &ExplosionController::OnAnimationEventFinish);
    registry.Add<GroundExplosionController>("GroundExplosionController");
}

}  // namespace game
