#include "bosses/LaserController.h"

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

// The bottom of the playfield lies this far below -BorderY.
constexpr float BottomMargin = 0.5f;

}  // namespace

void LaserController::Tick() {
    const rt::Vec3 local = Object().LocalPosition();
    if (local.x > GameManager::BorderX || local.x < -GameManager::BorderX ||
        local.y < -BottomMargin - GameManager::BorderY) {
        OwnerScene().Destroy(Object());
    }
    Object().Translate({0.0f, -Speed * Runtime().clock.DeltaTime(), 0.0f});
}

}  // namespace game
