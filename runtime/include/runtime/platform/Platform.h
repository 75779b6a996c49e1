#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/core/Vec3.h"

namespace rt {

class EventLog;
class Input;

/// What the game asks of the machine it runs on: the screen, its events, the rendering
/// resolution, full screen and the browser. The desktop platform answers with a window; the
/// headless one records.
class Platform {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        bool fullScreen = false;
        int refreshRate = 0;
    };

    /// The longest side a render target may have. The game keeps the screen's shape, so a
    /// sliver of a window would otherwise ask for a target millions of pixels long.
    static constexpr int MaxRenderSide = 16384;

    explicit Platform(EventLog& events) : _events(events) {}
    virtual ~Platform() = default;

    /// The screen's size in pixels.
    virtual Vec2 ScreenSize() const = 0;
    /// Feeds `input` every event since the last call; once a frame, before anything reads
    /// the input. The headless platform has none.
    virtual void PollInput(Input& input) { (void)input; }
    /// The player asked to close the game.
    virtual bool QuitRequested() const { return false; }
    /// The game stands still (a window out of focus, a pause the player holds).
    virtual bool Paused() const { return false; }
    /// Sets the size of the render target the game draws into; one with a side longer than
    /// MaxRenderSide is shrunk to fit, keeping its shape (and at least a pixel a side).
    virtual void SetResolution(const Resolution& resolution);
    const Resolution& CurrentResolution() const { return _resolution; }

    /// Whether the game can switch between full screen and a window here.
    virtual bool CanSetFullScreen() const { return false; }
    /// Full screen, or back to the window; ignored where that cannot change. A change tells
    /// the listener.
    virtual void SetFullScreen(bool fullScreen) { (void)fullScreen; }
    virtual bool FullScreen() const { return false; }
    /// Called after every change of full screen, asked for by the game or by the player
    /// (F11 on the desktop), with the new state.
    void SetFullScreenListener(std::function<void(bool)> listener) {
        _fullScreenListener = std::move(listener);
    }

    /// Opens `url` in the system browser if it is an http or https address; anything else
    /// is refused with a message. Returns whether it was handed on.
    bool OpenUrl(std::string_view url);

protected:
    /// Hands an address that passed the checks to the browser.
    virtual bool LaunchBrowser(const std::string& url) = 0;
    /// For the platforms: full screen has just changed to `fullScreen`.
    void FullScreenChanged(bool fullScreen) {
        if (_fullScreenListener) _fullScreenListener(fullScreen);
    }

private:
    EventLog& _events;
    Resolution _resolution;
    std::function<void(bool)> _fullScreenListener;
};

}  // namespace rt
