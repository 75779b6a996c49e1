#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// A straight laser that Boss1 and Boss5 drop in volleys: a child of the sky layer that
/// falls through the playfield until it leaves it at a side or the bottom. It has no test
/// against the top border, so a laser laid above the playfield falls into it.
class LaserController final : public rt::GameBehaviour {
public:
    static constexpr const char* ClassName = "LaserController";
    static constexpr float Speed = 12.0f;

    /// Asks for removal when outside the sides or the bottom (on the position before the
    /// move, relative to the parent), and falls on in every case.
    void Tick() override;
};

}  // namespace game
