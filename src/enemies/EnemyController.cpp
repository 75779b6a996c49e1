#include "enemies/EnemyController.h"

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

namespace {

constexpr const char* GunChildName = "BulletCannon";

}  // namespace

void EnemyController::Begin() {
    _bulletCannonManager = Object().FindChild(GunChildName)->GetBehaviour<BulletCannonManager>();
    _shield = _enemyData->Shield();
}

void EnemyController::Tick() {
    GameManager::Instance(Runtime())->CheckLocalBorder(Object().LocalPosition(), Object());
}

void EnemyController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_enemyData", _enemyData);
    v.Field("_bulletCannonManager", _bulletCannonManager);
    v.Field("_shield", _shield);
}

bool EnemyController::Hit(int damge) {
    // A second shot in the frame of the destroying one would score and explode again.
    if (Object().IsBeingRemoved()) return false;
    // A shot can meet an enemy in the frame it is spawned, before its Begin has found the
    // gun and filled the shield; that shot bursts on it harmlessly.
    if (!HasBegun()) return false;
    _shield -= damge;
    if (_shield >= 0) return false;
    GameManager& manager = *GameManager::Instance(Runtime());
    manager.AddScore(_enemyData->Score());
    manager.InstantiateExplosion(Object().Position(), *Object().Parent());
    HitAfter();
    OwnerScene().Destroy(Object());
    return true;
}

std::vector<std::string> EnemyController::ObjectProblems(const EnemyController& enemy) {
    std::vector<std::string> problems;
    if (!enemy._enemyData) problems.push_back("_enemyData names no EnemyData");
    const rt::SceneObject* gun = enemy.Object().FindChild(GunChildName);
    if (gun == nullptr || gun->GetBehaviour<BulletCannonManager>() == nullptr) {
        problems.push_back(std::string("it needs a child \"") + GunChildName +
                           "\" with a BulletCannonManager");
    }
    return problems;
}

}  // namespace game
