#pragma once

#include <string>
#include <vector>

#include "enemies/BulletCannonManager.h"
#include "enemies/EnemyData.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/SpriteRenderer.h"

namespace game {

/// A ground turret, riding down the screen on its stage's ground. Above the playfield it is
/// hidden, its shape takes no contacts and its gun, on the child "BulletCannon" if it has
/// one, is held disabled; once the ground brings it onto the screen it is shown, can be shot
/// and its gun runs by its data, and once shown it removes itself when it has passed below
/// the screen. The ship's shots destroy it: it
/// scores, leaves an explosion and a ground explosion that scrolls on with the ground, and
/// is removed. It does not harm the ship by contact. Kinds may add a last act in HitAfter.
class GroundEnemyController : public rt::GameBehaviour {
public:
    /// Hides the turret, switches its shape off, holds its gun and fills the shield.
    void Begin() final;
    /// Shows the turret, switches its shape on and frees its gun at the top line; removes it
    /// below the bottom line once shown. The turret never moves by itself.
    void Tick() final;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Applies `damge` points of damage; true when this hit destroyed the turret. A turret
    /// already destroyed this frame takes no further hits.
    bool Hit(int damge);
    /// The kind's last act, after the explosions and the removal request; does nothing here.
    virtual void HitAfter() {}

    /// The turret's gun; null when it has no child "BulletCannon".
    BulletCannonManager* GetBulletCannonManager() const { return _bulletCannonManager.Get(); }

    /// What a turret object lacks: its data, a sprite on its own object, and a gun on its
    /// child "BulletCannon" if it has one.
    static std::vector<std::string> ObjectProblems(const GroundEnemyController& enemy);

private:
    /// Whether shots can meet the turret: its shape, if it has one, takes part in contacts.
    void SetTouchable(bool touchable);

    rt::AssetRef<EnemyData> _enemyData;
    // The sprite is part of the turret's own object, so it lives exactly as long as this
    // behaviour; the field visitor has no kind for it.
    rt::SpriteRenderer* _spriteRenderer = nullptr;
    rt::Ref<BulletCannonManager> _bulletCannonManager;
    int _shield = 0;
};

}  // namespace game
