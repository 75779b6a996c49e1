/*
 * Wears down a list of shield objects one after another, with one life counter shared by the whole
 * list and an index that names the shield now in front. Begin fills the counter, and Hit drains it
 * and moves the index on. The set-up check only reads the list and reports each unusable entry by
 * its place.
 */
#include "bosses/BossShieldsController.h"

#include "bosses/BossController.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

namespace {

constexpr const char* ShieldTag = "BossShield";

// The walk starts at `object` itself, so an object counts as lying under itself.
bool IsUnder(const rt::SceneObject& object, const rt::SceneObject& ancestor) {
    for (const rt::SceneObject* o = &object; o != nullptr; o = o->Parent()) {
        if (o == &ancestor) return true;
    }
    return false;
}

}  // namespace

void BossShieldsController::Begin() {
    life = shieldLife;
}

void BossShieldsController::VisitFields(rt::FieldVisitor& v) {
    v.Field("bossShield", bossShield);
    v.Field("shieldLife", shieldLife);
    v.Field("life", life);
    v.Field("shieldIndex", shieldIndex, rt::AtLeast(0));
}

bool BossShieldsController::Hit(int damge) {
    // An empty list is used up from the start, so its hits return here with `life` untouched.
    if (shieldIndex >= static_cast<int>(bossShield.size())) return false;
    life -= damge;
    // With `shieldLife` 10 and `life` 3, a hit of 5 leaves -2: the shield goes and the next starts
    // at 10, not 8.
    if (life > 0) return false;
    rt::ObjectRef& shield = bossShield[static_cast<std::size_t>(shieldIndex)];
    if (shield) OwnerScene().Destroy(*shield);
    shield = nullptr;
    life = shieldLife;
    ++shieldIndex;
    return true;
}

std::vector<std::string> BossShieldsController::ObjectProblems(
    const BossShieldsController& shields) {
    const BossController* boss = shields.Object().GetBehaviourInParent<BossController>();
    if (boss == nullptr) return {"a shield set must sit on or under a boss"};
    std::vector<std::string> problems;
    for (std::size_t i = 0; i < shields.bossShield.size(); ++i) {
        const rt::SceneObject* shield = shields.bossShield[i].Get();
        const std::string entry = "bossShield/" + std::to_string(i);
        if (shield == nullptr || !IsUnder(*shield, boss->Object())) {
            problems.push_back(entry + " names no object under the boss");
        } else if (shield->Shape() == nullptr || !shield->CompareTag(ShieldTag)) {
            problems.push_back(entry + " needs a shape and the tag \"" + ShieldTag +
                               "\" for the ship's shots to reach it");
        }
    }
    return problems;
}

}  // namespace game
