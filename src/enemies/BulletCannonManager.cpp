/*
 * Turns frame time into bursts of bullets with two timers and a shot counter. Begin loads the
 * first burst; Tick spends it, waits out the cooling and reloads. Every shot, automatic or ordered
 * by the owner, ends in Fire, which leaves timers and counter alone.
 */
#include "enemies/BulletCannonManager.h"

#include "enemies/BulletController.h"
#include "enemies/Heading.h"
#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace game {

void BulletCannonManager::Begin() {
    _ammunition = _bulletCannonData->MaxAmmunition();
}

void BulletCannonManager::Tick() {
    const BulletCannonData& data = *_bulletCannonData;
    if (data.MaxAmmunition() == 0) return;
    const float deltaTime = Runtime().clock.DeltaTime();
    // Without a pause the counter is refilled each frame, so it never runs out.
    if (data.CoolingInterval() <= 0.0f) {
        _ammunition = data.MaxAmmunition();
    } else if (_ammunition <= 0) {
        // The shot timer stands still while the gun cools.
        _deltaCoolingInterval += deltaTime;
        // The frame that ends the cooling goes on to the shot timer, which starts from zero: with
        // a cooling of 1 and an interval of 0.2, bursts lie about 1.2 seconds apart.
        if (_deltaCoolingInterval < data.CoolingInterval()) return;
        _deltaCoolingInterval = 0.0f;
        _ammunition = data.MaxAmmunition();
    }
    _deltaFireInterval += deltaTime;
    if (_deltaFireInterval < data.FireInterval()) return;
    const float degree = FireToPlayer();
    if (afterFire) afterFire(degree);
    // Time beyond the interval is dropped, so a frame fires at most one automatic shot.
    _deltaFireInterval = 0.0f;
    --_ammunition;
}

void BulletCannonManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_bulletCannonData", _bulletCannonData);
    v.Field("_deltaFireInterval", _deltaFireInterval);
    v.Field("_deltaCoolingInterval", _deltaCoolingInterval);
    v.Field("_ammunition", _ammunition);
}

float BulletCannonManager::FireToPlayer() {
    // A hit rate of 0.9 gives a spread of 36, an error of up to 18 degrees either way.
    const float spread = (1.0f - _bulletCannonData->HitRate()) * 360.0f;
    const float degree =
        AngleOfPlayer(Object()) + Runtime().random.Range(-spread * 0.5f, spread * 0.5f);
    Fire(degree);
    return degree;
}

void BulletCannonManager::Fire(float degree) {
    rt::SceneObject& bullet = OwnerScene().Instantiate(*_bulletCannonData->BulletTemplate().root);
    bullet.SetPosition(Object().Position());
    bullet.SetParent(GameManager::Instance(Runtime())->SkyManager());
    bullet.GetBehaviour<BulletController>()->degree = degree;
}

std::vector<std::string> BulletCannonManager::ObjectProblems(const BulletCannonManager& gun) {
    if (gun._bulletCannonData) return {};
    return {"_bulletCannonData names no BulletCannonData"};
}

}  // namespace game
