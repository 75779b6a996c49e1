#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "runtime/platform/Platform.h"
#include "runtime/platform/sdl/SdlEventTranslator.h"

namespace rt {

class Input;
class SdlGamepads;

/// The desktop platform: one resizable window, its events and the game controllers' turned
/// into the game's input, full screen on request or with F11, and links opened in the
/// system browser. The screen
/// the game sees is the window, in its own pixels, until the game sets its render
/// resolution; from then on it is the render target, shown letterboxed in the window, and
/// pointer positions are mapped into it. Escape (unless the game pauses itself), losing the
/// focus or minimising pauses the game, which then waits for a tap on the window, a key or
/// a pad button (see PauseState).
///
/// Everything that uses `Window()` (the render device) must be destroyed before this.
class SdlPlatform final : public Platform {
public:
    struct WindowSettings {
        std::string title;
        int width = 540;
        int height = 960;
        bool fullScreen = false;
        /// Shrinks the window, keeping its shape, where it would not fit the usable area of
        /// the display with room for the window's frame.
        bool fitDisplay = false;
        /// False for a game with a pause of its own: Escape is then only a key.
        bool escapePauses = true;
    };

    /// Opens the window. Throws std::runtime_error: saying so when SDL cannot make a window
    /// larger than the display, else "no display available (SDL's reason); run with
    /// --headless" when SDL finds no display or cannot make the window.
    SdlPlatform(EventLog& events, const WindowSettings& settings);
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;
    ~SdlPlatform() override;

    /// The window's size until the game sets its render resolution, the target's after:
    /// pointer positions are then target pixels, whatever the window's shape.
    Vec2 ScreenSize() const override { return _translator.ScreenSize(); }
    void SetResolution(const Resolution& resolution) override;

    /// Feeds the input every waiting event; applies F11 and keeps the screen size current.
    /// The window stays hidden until the first call, so it is only seen once the game
    /// listens.
    void PollInput(Input& input) override;

    bool CanSetFullScreen() const override { return true; }
    /// Desktop full screen (the desktop's own resolution, no change of video mode) or
    /// back to the window. A refusal is reported on stderr and leaves things as they were.
    void SetFullScreen(bool fullScreen) override;
    bool FullScreen() const override { return _fullScreen; }

    /// The player closed the window.
    bool QuitRequested() const override { return _translator.QuitRequested(); }
    /// Held paused, out of focus or minimised.
    bool Paused() const override { return _translator.PauseReasons().Paused(); }
    /// Which of the reasons hold.
    const PauseState& PauseReasons() const { return _translator.PauseReasons(); }

    SDL_Window* Window() const { return _window; }

protected:
    bool LaunchBrowser(const std::string& url) override;

private:
    Vec2 CurrentWindowSize() const;

    SDL_Window* _window = nullptr;
    SdlEventTranslator _translator;
    std::unique_ptr<SdlGamepads> _pads;
    bool _fullScreen = false;
    bool _shown = false;
    Vec2 _windowedSize;  // to go back to from full screen
};

}  // namespace rt
