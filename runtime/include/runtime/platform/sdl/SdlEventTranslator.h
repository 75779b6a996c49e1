#pragma once

#include <SDL.h>

#include <optional>

#include "runtime/core/Input.h"
#include "runtime/core/Vec3.h"
#include "runtime/platform/sdl/PauseState.h"

namespace rt {

/// Turns SDL's events into the game's input state and the window's state. The mouse's left
/// button is finger `MouseFinger`; each touch-screen finger keeps an id of its own, so the
/// input state can ignore a second finger. Keys reach the game by SDL's names, held from
/// down to up (a key's repeats are not presses); the game controllers' sticks, triggers and
/// buttons reach it as the one pad, which lets go of everything when a controller goes.
/// Escape toggles the pause unless the game pauses itself; F11 asks for full screen; window
/// events keep the size, the focus and the minimised state (losing the focus lets go of the
/// mouse and the keys, whose release goes elsewhere), and closing the window asks to quit.
///
/// While the pause waits for a tap (see PauseState), the first press of the mouse, a
/// finger, a pad button or a key (but for the modifiers and F11, which a return to the
/// window may bring) resumes the game and is swallowed, a touch with all that follows it up
/// to its release, so what brings the game back neither presses a button nor steers the
/// ship. It calls no SDL function but the lookup of key names, so it can be fed events built
/// by hand.
class SdlEventTranslator final {
public:
    static constexpr Input::FingerId MouseFinger = 0;

    /// `windowSize` in the units of `SDL_GetWindowSize`, which are also those of mouse
    /// events (the window is not high-DPI aware, so they are its pixels).
    /// `escapePauses` false: the game has a pause of its own, and Escape is only a key.
    explicit SdlEventTranslator(Vec2 windowSize, bool escapePauses = true)
        : _windowSize(windowSize), _escapePauses(escapePauses) {}

    void Apply(const SDL_Event& event, Input& input);

    Vec2 WindowSize() const { return _windowSize; }
    /// The screen the game sees: the render target once its size is set (pointer positions
    /// are then mapped from the window into the letterboxed target), the window before.
    Vec2 ScreenSize() const { return _targetSize.x > 0.0f ? _targetSize : _windowSize; }
    void SetTargetSize(Vec2 size) { _targetSize = size; }
    /// For a size learnt other than through an event (after a change of full screen).
    void SetWindowSize(Vec2 size) { _windowSize = size; }
    bool QuitRequested() const { return _quitRequested; }
    const PauseState& PauseReasons() const { return _pause; }

    /// Whether F11 was pressed an odd number of times since the last call.
    bool TakeFullScreenToggle();

    /// The input's id for touch finger `finger`, never `MouseFinger`.
    static Input::FingerId TouchFinger(SDL_FingerID finger);

private:
    void ApplyMouseButton(const SDL_MouseButtonEvent& button, Input& input);
    void ApplyTouch(const SDL_TouchFingerEvent& touch, Input& input);
    void ApplyKey(const SDL_KeyboardEvent& key, Input& input);
    void ApplyPad(const SDL_Event& event, Input& input);
    /// A press that resumes a pause waiting for one: true when it did, and must go no further.
    bool Resumes();
    void ApplyWindow(const SDL_WindowEvent& window, Input& input);
    /// A window point on the game's screen.
    Vec2 ToScreen(Vec2 windowPoint) const;

    Vec2 _windowSize;
    Vec2 _targetSize;
    bool _escapePauses;
    PauseState _pause;
    bool _quitRequested = false;
    bool _fullScreenToggle = false;
    bool _mouseDown = false;
    Vec2 _mousePosition;
    /// The touch that resumed the game, until it lifts.
    std::optional<SDL_FingerID> _resumingFinger;
};

}  // namespace rt
