#pragma once

#include "runtime/platform/Platform.h"

namespace rt {

/// The platform of automated runs: a screen of a given size, no window, and a browser that
/// only shows up in the event log.
class HeadlessPlatform final : public Platform {
public:
    HeadlessPlatform(EventLog& events, Vec2 screenSize) : Platform(events), _screen(screenSize) {}

    Vec2 ScreenSize() const override { return _screen; }

protected:
    bool LaunchBrowser(const std::string&) override { return true; }

private:
    Vec2 _screen;
};

}  // namespace rt
