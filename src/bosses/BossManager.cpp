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
    OwnerScene().Instantiate(*_bossTemplate.root, GameManager::Instance()->SkyManager());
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
