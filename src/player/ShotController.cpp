#include "player/ShotController.h"

#include <optional>
#include <string_view>

#include "bosses/BossController.h"
#include "bosses/BossShieldsController.h"
#include "enemies/EnemyController.h"
#include "enemies/GroundEnemyController.h"
#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

namespace {

constexpr int ShotDamage = 1;

// A target that lacks its behaviour is a fault of the data: the hit does not land, and the
// shot is stopped as by a target that survived.
template <class Target>
bool HitWith(Target* target) {
    return target != nullptr && target->Hit(ShotDamage);
}

// Whether the hit destroyed the target, or nothing when the tag names no target. Boss parts
// are found on the touched shape's object or its nearest ancestor, so a shape may sit on
// the boss itself or on any child of it.
std::optional<bool> HitByTag(std::string_view tag, rt::SceneObject& other) {
    if (tag == "Enemy") return HitWith(other.GetBehaviour<EnemyController>());
    if (tag == "GroundEnemy") return HitWith(other.GetBehaviour<GroundEnemyController>());
    if (tag == "BossShield") return HitWith(other.GetBehaviourInParent<BossShieldsController>());
    if (tag == "BossCore") return HitWith(other.GetBehaviourInParent<BossController>());
    return std::nullopt;
}

}  // namespace

void ShotController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
    Object().Translate({0.0f, Speed * Runtime().clock.DeltaTime(), 0.0f});
}

void ShotController::OnContact(rt::SceneObject& other) {
    // A shot stopped earlier in this frame is on its way out and deals no second hit.
    if (Object().IsBeingRemoved()) return;
    const std::string_view tag = other.Tag();
    if (tag == "Obstacle") {
        InstantiateShotExplosion(other.Parent());
    } else if (const std::optional<bool> destroyed = HitByTag(tag, other)) {
        // A destroyed target shows its own explosion instead. The spark on a core stays on
        // the boss itself, which carries the core's shape.
        if (!*destroyed) InstantiateShotExplosion(tag == "BossCore" ? &other : other.Parent());
    } else {
        return;
    }
    OwnerScene().Destroy(Object());
}

void ShotController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_shotExplosionTemplate", _shotExplosionTemplate, rt::Required);
}

void ShotController::InstantiateShotExplosion(rt::SceneObject* parent) {
    rt::SceneObject& clone = OwnerScene().Instantiate(*_shotExplosionTemplate.root);
    clone.SetPosition(Object().Position());
    clone.SetParent(parent);
}

}  // namespace game
