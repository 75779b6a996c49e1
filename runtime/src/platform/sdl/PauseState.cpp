/*
 * Sets a hold when the window loses focus or is minimised, but only once it has first been
 * focused.
 */
#include "runtime/platform/sdl/PauseState.h"

namespace rt {

void PauseState::SetFocused(bool focused) {
    _focused = focused;
    if (focused) {
        _beenFocused = true;
    } else {
        Leave();
    }
}

void PauseState::SetMinimised(bool minimised) {
    _minimised = minimised;
    if (minimised) Leave();
}

void PauseState::Leave() {
    if (_beenFocused) _held = true;
}

}  // namespace rt
