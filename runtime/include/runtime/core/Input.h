#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Gamepad.h"
#include "runtime/core/Vec3.h"

namespace rt {

/// The input state the game reads: one primary pointer, the keys and a game pad. The
/// platform feeds it fingers (the mouse counts as one finger); the first finger down
/// becomes the primary pointer and, with multi-touch off, every other finger is ignored
/// until it lifts. With multi-touch on, a new finger takes over as the primary pointer.
///
/// Keys go by SDL's names ("Left", "Left Shift", "Return", "Space"). Every pad connected
/// counts as the one pad: its sticks and triggers hold their last value, its buttons are
/// held from down to up. On top of keys and pad the state offers the commands menus obey
/// (see CommandPressed), and it remembers which device the player used last.
class Input {
public:
    using FingerId = std::int64_t;

    /// Where the player's last deliberate input came from.
    enum class Device { None, Pointer, Keyboard, Pad };
    /// What a menu is asked this frame.
    enum class Command { Up, Down, Left, Right, Submit, Back, Pause };

    /// How far a stick must tilt to count as pushed, for the menus and the last device.
    static constexpr float StickPush = 0.5f;

    /// Spends the frame's presses and releases once the frame has read them; the pointer's
    /// place and hold, the keys held and the pad's state stay.
    void EndFrame();
    void FingerDown(FingerId finger, Vec2 screenPosition);
    void FingerMove(FingerId finger, Vec2 screenPosition);
    void FingerUp(FingerId finger, Vec2 screenPosition);
    /// A key went down: pressed this frame, held until it goes up.
    void KeyDown(std::string name);
    void KeyUp(std::string_view name);
    /// Every held key goes up: the window lost the keyboard, which then never tells of them.
    void ReleaseKeys();
    /// Clamped to the axis's range.
    void SetPadAxis(PadAxis axis, float value);
    void SetPadButton(PadButton button, bool down);
    /// Centres the sticks and triggers and lifts every button: the pad went away.
    void ReleasePad();

    /// The primary pointer went down this frame.
    bool PointerPressed() const { return _pressed; }
    /// The primary pointer is down now.
    bool PointerHeld() const { return _primary.has_value(); }
    /// The primary pointer went up this frame.
    bool PointerReleased() const { return _released; }
    /// Screen pixels, origin top-left; the last known position once the pointer is up.
    Vec2 PointerPosition() const { return _position; }

    /// The key went down this frame (it may be up again already).
    bool KeyPressed(std::string_view name) const;
    bool KeyHeld(std::string_view name) const;
    float PadAxisValue(PadAxis axis) const { return _axes[static_cast<std::size_t>(axis)]; }
    bool PadButtonHeld(PadButton button) const;
    /// The button went down this frame.
    bool PadButtonPressed(PadButton button) const;

    /// Up, Down, Left, Right: an arrow key, the pad's d-pad, or its left stick pushed that
    /// way past `StickPush`; Submit: Return, the keypad's Enter, Space or A; Back: Escape or
    /// B; Pause: Escape, P or Start. Each counts in the frame it is pressed.
    bool CommandPressed(Command command) const;
    Device LastDevice() const { return _lastDevice; }

    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

private:
    bool IsPrimary(FingerId finger) const { return _primary && *_primary == finger; }
    static bool Has(const std::vector<std::string>& keys, std::string_view name);

    std::optional<FingerId> _primary;
    Vec2 _position;
    bool _pressed = false;
    bool _released = false;
    bool _multiTouch = true;
    std::vector<std::string> _heldKeys;
    std::vector<std::string> _pressedKeys;
    std::array<float, PadAxisCount> _axes{};
    std::uint32_t _heldButtons = 0;
    std::uint32_t _pressedButtons = 0;
    // The directions the left stick was pushed into this frame, by Command value.
    std::uint32_t _stickPushes = 0;
    Device _lastDevice = Device::None;
};

std::span<const char* const> EnumNames(Input::Command);

}  // namespace rt
