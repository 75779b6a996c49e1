#pragma once

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"

namespace game {

/// The ship's main shot: a child of the sky layer that flies straight up until it leaves the
/// playfield or touches something it stops at. It deals one point of damage to enemies,
/// turrets, boss shields and boss cores, and where that hit does not destroy its target it
/// leaves a small spark on what it hit; an obstacle stops it with a spark and takes no damage.
/// Items, enemy bullets and the ship do not stop it.
class ShotController : public rt::GameBehaviour {
public:
    void Begin() override {}
    /// Tests the border on the place before the move, then flies on.
    void Tick() override;
    void OnContact(rt::SceneObject& other) override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Clones the shot explosion at the shot's world position under `parent` (the top level
    /// when null), keeping that place, so that it moves with what was hit.
    void InstantiateShotExplosion(rt::SceneObject* parent);

protected:
    static constexpr float Speed = 17.8125f;

private:
    rt::TemplateRef _shotExplosionTemplate;
};

}  // namespace game
