#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The burst of a destroyed ship, enemy, boss or pod: it plays its animation once, and the
/// animation's last frame removes it.
class ExplosionController final : public rt::GameBehaviour {
public:
    /// Called by the explosion's sprite animation when it ends: removes the explosion.
    void OnAnimationEventFinish();
};

}  // namespace game
