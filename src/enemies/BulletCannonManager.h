#pragma once

#include <functional>
#include <string>
#include <vector>

#include "enemies/BulletCannonData.h"
#include "runtime/scene/GameBehaviour.h"

namespace game {

/// An enemy's or turret's gun. By itself it fires bursts aimed at the ship: a shot every
/// FireInterval until the burst's MaxAmmunition is spent, then a CoolingInterval pause
/// before the next burst; each aimed shot errs at random by the data's HitRate. Its owner
/// may also fire it directly, and may ask to hear of each automatic shot. Disabled, it does
/// nothing: turrets keep theirs disabled until they come on screen.
class BulletCannonManager final : public rt::GameBehaviour {
public:
    /// Told the angle of each automatic shot, right after it leaves.
    using AfterFireDelegate = std::function<void(float degree)>;

    /// Run after each automatic shot; assigning replaces any earlier callback.
    AfterFireDelegate afterFire;

    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Fires one bullet at the ship, off by the random error of the hit rate; returns the
    /// angle it used, in degrees in the gun's own frame.
    float FireToPlayer();
    /// Fires one bullet at `degree`, exactly. Firing makes no sound.
    void Fire(float degree);

    /// What a gun object lacks: its data.
    static std::vector<std::string> ObjectProblems(const BulletCannonManager& gun);

private:
    rt::AssetRef<BulletCannonData> _bulletCannonData;
    float _deltaFireInterval = 0.0f;
    float _deltaCoolingInterval = 0.0f;
    int _ammunition = 0;
};

}  // namespace game
