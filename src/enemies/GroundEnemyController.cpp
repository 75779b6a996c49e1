/*
 * Drives a turret through hidden, live and removed by comparing its world height with the
 * playfield's edges each frame. Begin puts sprite, shape and gun in the off state, Tick switches
 * the three on together, and Hit spends the shield and hands the score, the explosions and the
 * count of ground kills to GameManager. The gun and the shape may be missing; the sprite and the
 * data may not, as Begin relies on them.
 */
#include "enemies/GroundEnemyController.h"

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"

namespace game {

namespace {

constexpr const char* GunChildName = "BulletCannon";

}  // namespace

void GroundEnemyController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_enemyData", _enemyData);
    v.Field("_bulletCannonManager", _bulletCannonManager);
    v.Field("_shield", _shield);
}

void GroundEnemyController::Begin() {
    _spriteRenderer = Object().Sprite();
    _spriteRenderer->enabled = false;
    // Not yet on the screen, it cannot be shot: a kill there would score and explode out of
    // sight, and drop its items where the border takes them at once.
    SetTouchable(false);
    if (const rt::SceneObject* gun = Object().FindChild(GunChildName)) {
        _bulletCannonManager = gun->GetBehaviour<BulletCannonManager>();
        _bulletCannonManager->SetEnabled(false);
    }
    _shield = _enemyData->Shield();
}

void GroundEnemyController::Tick() {
    // World height, since the ground carries the turret and its local position stays put.
    const float y = Object().Position().y;
    if (y <= GameManager::BorderY) {
        _spriteRenderer->enabled = true;
        SetTouchable(true);
        if (BulletCannonManager* gun = _bulletCannonManager.Get()) gun->SetEnabled(true);
    }
    if (_spriteRenderer->enabled && y < -GameManager::BorderY) OwnerScene().Destroy(Object());
}

bool GroundEnemyController::Hit(int damge) {
    // A second shot in the frame of the destroying one would score and explode again.
    if (Object().IsBeingRemoved()) return false;
    _shield -= damge;
    // With a shield of 2, hits of 1 leave 1, 0 and -1, so the third destroys.
    if (_shield >= 0) return false;
    GameManager& manager = *GameManager::Instance(Runtime());
    manager.AddScore(_enemyData->Score());
    const rt::Vec3 position = Object().Position();
    rt::SceneObject& ground = *Object().Parent();
    manager.InstantiateExplosion(position, ground);
    // This call also counts the kill and can drop an item.
    manager.InstantiateGroundExplosion(position, ground);
    OwnerScene().Destroy(Object());
    // Runs after the removal request, unlike in EnemyController::Hit, where HitAfter comes first.
    HitAfter();
    return true;
}

void GroundEnemyController::SetTouchable(bool touchable) {
    // A turret without a shape is left as it is.
    if (rt::TriggerShape* shape = Object().Shape()) shape->enabled = touchable;
}

std::vector<std::string> GroundEnemyController::ObjectProblems(const GroundEnemyController& enemy) {
    std::vector<std::string> problems;
    if (!enemy._enemyData) problems.push_back("_enemyData names no EnemyData");
    const rt::SceneObject& object = enemy.Object();
    if (object.Sprite() == nullptr) problems.push_back("it needs a sprite on its own object");
    const rt::SceneObject* gun = object.FindChild(GunChildName);
    if (gun != nullptr && gun->GetBehaviour<BulletCannonManager>() == nullptr) {
        problems.push_back(std::string("its child \"") + GunChildName +
                           "\" needs a BulletCannonManager");
    }
    return problems;
}

}  // namespace game
