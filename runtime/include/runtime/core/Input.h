#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Vec3.h"

namespace rt {

/// The input state the game reads: one primary pointer and the keys pressed this frame.
/// The platform feeds it fingers (the mouse counts as one finger); the first finger down
/// becomes the primary pointer and, with multi-touch off, every other finger is ignored
/// until it lifts. With multi-touch on, a new finger takes over as the primary pointer.
class Input {
public:
    using FingerId = std::int64_t;

    /// Spends the frame's presses, releases and keys once the frame has read them; the
    /// pointer's place and hold stay.
    void EndFrame();
    void FingerDown(FingerId finger, Vec2 screenPosition);
    void FingerMove(FingerId finger, Vec2 screenPosition);
    void FingerUp(FingerId finger, Vec2 screenPosition);
    void KeyDown(std::string name);

    /// The primary pointer went down this frame.
    bool PointerPressed() const { return _pressed; }
    /// The primary pointer is down now.
    bool PointerHeld() const { return _primary.has_value(); }
    /// The primary pointer went up this frame.
    bool PointerReleased() const { return _released; }
    /// Screen pixels, origin top-left; the last known position once the pointer is up.
    Vec2 PointerPosition() const { return _position; }
    bool KeyPressed(std::string_view name) const;

    bool MultiTouchEnabled() const { return _multiTouch; }
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

private:
    bool IsPrimary(FingerId finger) const { return _primary && *_primary == finger; }

    std::optional<FingerId> _primary;
    Vec2 _position;
    bool _pressed = false;
    bool _released = false;
    bool _multiTouch = true;
    std::vector<std::string> _keys;
};

}  // namespace rt
