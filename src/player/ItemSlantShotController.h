#pragma once

#include "player/ItemController.h"
#include "player/SlantShotController.h"

namespace game {

/// A slant-shot pod: an item the ship carries at the corner its direction names, where it
/// adds a slant shot to every volley. A carried pod also guards the ship: the first bullet,
/// enemy, obstacle or boss part it touches explodes it, and it takes that object with it
/// (an enemy without a hit or score), except the boss itself, which leaves play only by its
/// own destruction. A drifting pod is touched by nothing. Its sprite is drawn for the front
/// left corner and is flipped toward the others.
class ItemSlantShotController final : public ItemController {
public:
    /// The pod's corner: the same directions as its slant shots.
    using ShotDirection = SlantShotController::ShotDirection;

    /// The corner slot the pod fills on the ship; the drop sets it before Begin.
    ShotDirection shotDirection = ShotDirection::FrontLeft;

    /// Flips the sprite toward the pod's corner.
    void Begin() override;
    /// While carried, a damaging object's touch explodes the pod and removes both.
    void OnContact(rt::SceneObject& other) override;
    void VisitFields(rt::FieldVisitor& v) override;
};

}  // namespace game
