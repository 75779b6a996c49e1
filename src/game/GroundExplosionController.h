#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The scorch a destroyed ground enemy leaves on the scrolling ground. It rides down with
/// the ground and removes itself once its world y falls below the bottom of the sky, -7.5
/// (a scorch exactly at -7.5 stays).
class GroundExplosionController final : public rt::GameBehaviour {
public:
    void Tick() override;
};

}  // namespace game
