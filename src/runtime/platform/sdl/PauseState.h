#pragma once

namespace rt {

/// When the desktop game stands still. The player pauses with Escape; the window also
/// pauses the game while it is out of focus or minimised, and only those reasons lift when
/// the window comes back, so a game paused with Escape stays paused until Escape again.
class PauseState final {
public:
    void ToggleEscape() { _escapePaused = !_escapePaused; }
    void SetFocused(bool focused) { _focused = focused; }
    void SetMinimised(bool minimised) { _minimised = minimised; }

    bool EscapePaused() const { return _escapePaused; }
    bool Focused() const { return _focused; }
    bool Minimised() const { return _minimised; }
    bool Paused() const { return _escapePaused || !_focused || _minimised; }

private:
    bool _escapePaused = false;
    bool _focused = true;
    bool _minimised = false;
};

}  // namespace rt
