#include "bosses/BossManager.h"

#include "bosses/BossController.h"
#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

void BossManager::Begin() {
    Object().RemoveSprite();
}

void BossManager::Tick() {
    if (Object().Position().y > GameManager::BorderY) return;
    rt::SceneObject& boss = OwnerScene().Instantiate(
        *_bossTemplate.root, GameManager::Instance(Runtime())->SkyManager());
    // The boss places itself only at its Begin, next frame: until then it waits out of
    // sight where its come-in starts, not drawn for a frame wherever its template sat.
    boss.SetPosition({0.0f, GameManager::BorderY + BossController::ComeInHeight, 0.0f});
    OwnerScene().Destroy(Object());
}

void BossManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_bossTemplate", _bossTemplate);
}

std::vector<std::string> BossManager::ObjectProblems(const BossManager& marker) {
    if (marker._bossTemplate.root != nullptr &&
        marker._bossTemplate.root->GetBehaviour<BossController>() != nullptr) {
        return {};
    }
    return {"_bossTemplate names no boss (a template carrying a boss controller)"};
}

}  // namespace game
