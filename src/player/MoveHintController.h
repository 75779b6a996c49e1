#pragma once

#include "runtime/scene/GameBehaviour.h"

namespace game {

/// The hint on the label it sits on, at the start of a game begun at stage 1: how to move
/// the ship ("DRAG TO MOVE", or the keys or the pad when the player used them last), until
/// the player has moved it. Later stages, and the rest of the game, show nothing.
class MoveHintController final : public rt::GameBehaviour {
public:
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

private:
    bool _shown = false;
};

}  // namespace game
