#pragma once

#include <string>
#include <vector>

#include "enemies/BulletCannonManager.h"
#include "enemies/EnemyData.h"
#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The common base of the airborne enemy kinds. It finds the enemy's gun on its child
/// "BulletCannon", keeps its shield, removes it when it leaves the playfield and takes the
/// hits of the ship's shots: once the shield is used up the enemy scores, explodes, lets
/// its kind do a last act in HitAfter and is removed. The kinds add only their flight and,
/// some, their own firing; their Begin and Tick call these first.
class EnemyController : public rt::GameBehaviour {
public:
    /// Finds the gun and fills the shield.
    void Begin() override;
    /// Removes the enemy when its position in the sky layer, before this frame's move, lies
    /// outside the playfield.
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Applies `damge` points of damage; true when this hit destroyed the enemy. An enemy
    /// already destroyed this frame, or not yet begun, takes no hits.
    bool Hit(int damge);
    /// The kind's last act, after the score and the explosion and before the removal.
    virtual void HitAfter() {}

    BulletCannonManager* GetBulletCannonManager() const { return _bulletCannonManager.Get(); }

    /// What an enemy object lacks: its data and a "BulletCannon" child with a gun.
    static std::vector<std::string> ObjectProblems(const EnemyController& enemy);

private:
    rt::AssetRef<EnemyData> _enemyData;
    rt::Ref<BulletCannonManager> _bulletCannonManager;
    int _shield = 0;
};

}  // namespace game
