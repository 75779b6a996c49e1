#include "runtime/core/Input.h"

#include <algorithm>

namespace rt {

void Input::EndFrame() {
    _pressed = false;
    _released = false;
    _keys.clear();
}

void Input::FingerDown(FingerId finger, Vec2 screenPosition) {
    if (_primary && !_multiTouch) return;
    _primary = finger;
    _position = screenPosition;
    _pressed = true;
}

void Input::FingerMove(FingerId finger, Vec2 screenPosition) {
    if (IsPrimary(finger)) _position = screenPosition;
}

void Input::FingerUp(FingerId finger, Vec2 screenPosition) {
    if (!IsPrimary(finger)) return;
    _primary.reset();
    _position = screenPosition;
    _released = true;
}

void Input::KeyDown(std::string name) {
    _keys.push_back(std::move(name));
}

bool Input::KeyPressed(std::string_view name) const {
    return std::find(_keys.begin(), _keys.end(), name) != _keys.end();
}

}  // namespace rt
