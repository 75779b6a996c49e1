/*
 * Gathers pointer, keyboard and pad events into state that game code polls. What is held lasts
 * until it is released, while presses, releases and stick pushes last until EndFrame clears them,
 * so EndFrame must come after the frame's readers. CommandPressed joins keys, buttons and stick
 * pushes into one set of commands.
 */
#include "runtime/core/Input.h"

#include <algorithm>
#include <cmath>

namespace rt {
namespace {

std::uint32_t Bit(PadButton button) {
    return 1u << static_cast<unsigned>(button);
}

std::uint32_t Bit(Input::Command command) {
    return 1u << static_cast<unsigned>(command);
}

// Triggers rest at 0 and run to 1, so SetPadAxis gives them no negative half.
bool IsTrigger(PadAxis axis) {
    return axis == PadAxis::LeftTrigger || axis == PadAxis::RightTrigger;
}

}  // namespace

std::span<const char* const> EnumNames(Input::Command) {
    static constexpr const char* names[] = {"Up",     "Down", "Left", "Right",
                                            "Submit", "Back", "Pause"};
    return names;
}

void Input::EndFrame() {
    _pressed = false;
    _released = false;
    _pressedKeys.clear();
    _pressedButtons = 0;
    _stickPushes = 0;
}

// With multi-touch off, the first finger stays primary until it lifts and others are ignored; with
// it on, the newest finger takes over. The device changes even for an ignored finger.
void Input::FingerDown(FingerId finger, Vec2 screenPosition) {
    _lastDevice = Device::Pointer;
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
    _lastDevice = Device::Keyboard;
    // A repeated KeyDown for a held key is no new press.
    if (Has(_heldKeys, name)) return;
    _heldKeys.push_back(name);
    _pressedKeys.push_back(std::move(name));
}

void Input::KeyUp(std::string_view name) {
    std::erase_if(_heldKeys, [name](const std::string& key) { return key == name; });
}

// Leaves _pressedKeys alone; a key still down counts as pressed again at its next KeyDown.
void Input::ReleaseKeys() {
    _heldKeys.clear();
}

void Input::SetPadAxis(PadAxis axis, float value) {
    const float least = IsTrigger(axis) ? 0.0f : -1.0f;
    value = std::clamp(value, least, 1.0f);
    float& now = _axes[static_cast<std::size_t>(axis)];
    // A small drift below the mark does not make the pad the last device.
    if (std::fabs(value) >= StickPush) _lastDevice = Device::Pad;
    // A push counts once, as the stick crosses the mark outward.
    const auto pushed = [&](float sign) {
        // `sign` folds both directions into one test. With a mark of 0.5, LeftY going from 0 to
        // -0.8 gives Up, and staying at -0.8 gives nothing more.
        return now * sign < StickPush && value * sign >= StickPush;
    };
    if (axis == PadAxis::LeftX) {
        if (pushed(-1.0f)) _stickPushes |= Bit(Command::Left);
        if (pushed(1.0f)) _stickPushes |= Bit(Command::Right);
    } else if (axis == PadAxis::LeftY) {
        if (pushed(-1.0f)) _stickPushes |= Bit(Command::Up);
        if (pushed(1.0f)) _stickPushes |= Bit(Command::Down);
    }
    // Stored last, since `pushed` compares the old value with the new one.
    now = value;
}

void Input::SetPadButton(PadButton button, bool down) {
    if (!down) {
        _heldButtons &= ~Bit(button);
        return;
    }
    _lastDevice = Device::Pad;
    if ((_heldButtons & Bit(button)) == 0) _pressedButtons |= Bit(button);
    _heldButtons |= Bit(button);
}

void Input::ReleasePad() {
    // A stick still held outward counts as a fresh push at its next event.
    _axes.fill(0.0f);
    _heldButtons = 0;
}

bool Input::KeyPressed(std::string_view name) const {
    return Has(_pressedKeys, name);
}

bool Input::KeyHeld(std::string_view name) const {
    return Has(_heldKeys, name);
}

bool Input::PadButtonHeld(PadButton button) const {
    return (_heldButtons & Bit(button)) != 0;
}

bool Input::PadButtonPressed(PadButton button) const {
    return (_pressedButtons & Bit(button)) != 0;
}

bool Input::CommandPressed(Command command) const {
    if ((_stickPushes & Bit(command)) != 0) return true;
    switch (command) {
        case Command::Up:
            return KeyPressed("Up") || PadButtonPressed(PadButton::DpadUp);
        case Command::Down:
            return KeyPressed("Down") || PadButtonPressed(PadButton::DpadDown);
        case Command::Left:
            return KeyPressed("Left") || PadButtonPressed(PadButton::DpadLeft);
        case Command::Right:
            return KeyPressed("Right") || PadButtonPressed(PadButton::DpadRight);
        case Command::Submit:
            return KeyPressed("Return") || KeyPressed("Keypad Enter") || KeyPressed("Space") ||
                   PadButtonPressed(PadButton::A);
        case Command::Back:
            // Escape also answers Pause, so one press can give both commands.
            return KeyPressed("Escape") || PadButtonPressed(PadButton::B);
        case Command::Pause:
            return KeyPressed("Escape") || KeyPressed("P") || PadButtonPressed(PadButton::Start);
    }
    return false;
}

bool Input::Has(const std::vector<std::string>& keys, std::string_view name) {
    return std::find(keys.begin(), keys.end(), name) != keys.end();
}

}  // namespace rt
