/*
 * Decides once in Begin, from the selected stage, whether the hint is wanted, then rewrites the
 * label's text every frame. Once the ship's controller reports steering, the flag goes off and the
 * text stays empty.
 */
#include "player/MoveHintController.h"

#include "game/GameManager.h"
#include "player/PlayerController.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Label.h"
#include "screens/SelectManager.h"

namespace game {
namespace {

const char* HintFor(rt::Input::Device device) {
    switch (device) {
        case rt::Input::Device::Keyboard:
            return "ARROWS OR WASD TO MOVE";
        case rt::Input::Device::Pad:
            return "STICK OR D-PAD TO MOVE";
        default:
            return "DRAG TO MOVE";
    }
}

}  // namespace

void MoveHintController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_shown", _shown);
}

void MoveHintController::Begin() {
    _shown = SelectManager::SelectedStage(Runtime()) == 1;
}

void MoveHintController::Tick() {
    rt::Label* label = Object().GetComponent<rt::Label>();
    if (label == nullptr) return;
    if (_shown) {
        const GameManager* game = GameManager::Instance(Runtime());
        const rt::SceneObject* ship = game != nullptr ? game->Player() : nullptr;
        const PlayerController* steering =
            ship != nullptr ? ship->GetBehaviour<PlayerController>() : nullptr;
        // A tap alone leaves SteeredBy at None, since it takes a drag of some length, a key or the
        // pad to set it, so the hint outlasts a touch that does not move the ship.
        if (steering != nullptr && steering->SteeredBy() != PlayerController::Steering::None) {
            _shown = false;
        }
    }
    label->text = _shown ? HintFor(Runtime().input.LastDevice()) : "";
}

}  // namespace game
