#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "runtime/platform/Platform.h"
#include "runtime/platform/sdl/SdlEventTranslator.h"

namespace rt {

class Input;
class SdlGamepads;

/// The browser's platform: the page's canvas is the window (SDL's Emscripten video), sized
/// by the page to fill the viewport in CSS pixels and drawn at the device's pixel ratio.
/// Its events reach the game through the desktop's SdlEventTranslator: one finger or the
/// mouse steers, the keys and the pads the browser lets the page hear reach the game as
/// the desktop's do, and the frame the game sets is letterboxed into the canvas through every
/// resize and rotation. The page pauses as the desktop does when its window loses focus:
/// when it is hidden, blurred or left, after which a tap resumes it. Links open in a new tab
/// that cannot reach back to the game.
///
/// With a fixed screen (the automation's window size) the game's screen keeps that size for
/// the whole run, as a headless run's does, and the pointer is mapped into it; without one,
/// the screen is the canvas until the game sets its render resolution, then the target.
///
/// Everything that uses `Window()` (the render device) must be destroyed before this.
class WebPlatform final : public Platform {
public:
    /// Opens the canvas as SDL's window, named `title`. Throws std::runtime_error when SDL
    /// cannot. `escapePauses` false: the game has a pause of its own, and Escape is only a key.
    WebPlatform(EventLog& events, const std::string& title, std::optional<Vec2> fixedScreen,
                bool escapePauses);
    WebPlatform(const WebPlatform&) = delete;
    WebPlatform& operator=(const WebPlatform&) = delete;
    ~WebPlatform() override;

    Vec2 ScreenSize() const override { return _translator.ScreenSize(); }
    void SetResolution(const Resolution& resolution) override;

    /// Feeds the input the page's and SDL's waiting events.
    void PollInput(Input& input) override;

    /// Hidden, blurred or left, or held until a tap.
    bool Paused() const override { return _translator.PauseReasons().Paused(); }

    SDL_Window* Window() const { return _window; }

    /// Tells the page that the game's first frame is on the canvas: its loading notice goes.
    void FirstFrameShown();
    /// Tells the page what a frame of the game cost, in milliseconds, the picture aside.
    void FrameStepped(double milliseconds);
    /// Writes the record store's folder through to the browser's storage (IndexedDB); a
    /// write asked for while one is under way follows it.
    void KeepRecords();

protected:
    bool LaunchBrowser(const std::string& url) override;

private:
    void ApplyWindowEvent(SDL_WindowEventID id, Input& input);

    SDL_Window* _window = nullptr;
    SdlEventTranslator _translator;
    std::unique_ptr<SdlGamepads> _pads;
    bool _fixedScreen = false;
    bool _polled = false;
    int _timesLeft = 0;
};

}  // namespace rt
