#include "player/ItemSlantShotController.h"

#include <string_view>

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

namespace {

// The tags a carried pod takes with it; a boss core is guarded against but never removed,
// since the core's shape sits on the boss itself and the boss must leave by its destruction.
bool TakenWithPod(std::string_view tag) {
    return tag == "Bullet" || tag == "Enemy" || tag == "Obstacle" || tag == "BossShield";
}

}  // namespace

void ItemSlantShotController::Begin() {
    SlantShotController::FlipTowardCorner(Object(), shotDirection);
}

void ItemSlantShotController::OnContact(rt::SceneObject& other) {
    if (!Carried()) return;
    const std::string_view tag = other.Tag();
    const bool core = tag == "BossCore";
    if (!core && !TakenWithPod(tag)) return;
    GameManager& game = *GameManager::Instance(Runtime());
    game.InstantiateExplosion(Object().Position(), *game.SkyManager());
    if (!core) OwnerScene().Destroy(other);
    OwnerScene().Destroy(Object());
}

void ItemSlantShotController::VisitFields(rt::FieldVisitor& v) {
    v.Field("shotDirection", shotDirection);
}

}  // namespace game
