#pragma once

namespace rt {

/// When the desktop game stands still, as a phone game would. Escape, the window losing
/// focus, or the window being minimised or hidden sets a held pause, and the game then
/// stays paused until the player taps the window once it is usable again (in focus, not
/// minimised) or presses Escape again: coming back alone does not resume, so nothing runs
/// before the player is looking. While the window is unusable the game is paused anyway.
///
/// Before the window has once been in focus only Escape holds the pause: a window can lose
/// a focus or a mapping it never truly had while it is being made (SDL re-makes the
/// native window for its renderer on X11), and the game must not sit waiting for a tap
/// at launch.
class PauseState final {
public:
    /// Pauses, or lifts a held pause.
    void ToggleEscape() { _held = !_held; }
    void SetFocused(bool focused);
    void SetMinimised(bool minimised);
    /// Lifts the held pause; the window's own reasons still pause while they last.
    void Resume() { _held = false; }

    bool Held() const { return _held; }
    bool Focused() const { return _focused; }
    bool Minimised() const { return _minimised; }
    bool Usable() const { return _focused && !_minimised; }
    /// A tap now resumes the game (and must go no further).
    bool AwaitsTap() const { return _held && Usable(); }
    bool Paused() const { return _held || !Usable(); }

private:
    void Leave();

    bool _held = false;
    bool _focused = true;
    bool _minimised = false;
    bool _beenFocused = false;
};

}  // namespace rt
