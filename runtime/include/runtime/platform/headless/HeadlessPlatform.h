#pragma once

#include "runtime/platform/Platform.h"

namespace rt {

/// The platform of automated runs: a screen of a given size, no window, and a browser that
/// only shows up in the event log. It stands in for the desktop: full screen can be asked
/// for, and is only remembered.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform(EventLog& events, Vec2 screenSize) : Platform(events), _screen(screenSize) {}

    Vec2 ScreenSize() const override { return _screen; }
    bool CanSetFullScreen() const override { return true; }
    void SetFullScreen(bool fullScreen) override {
        if (fullScreen == _fullScreen) return;
        _fullScreen = fullScreen;
        FullScreenChanged(fullScreen);
    }
    bool FullScreen() const override { return _fullScreen; }

protected:
    bool LaunchBrowser(const std::string&) override { return true; }

private:
    Vec2 _screen;
    bool _fullScreen = false;
};

}  // namespace rt
