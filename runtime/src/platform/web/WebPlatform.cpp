#include "runtime/platform/web/WebPlatform.h"

#include <stdexcept>

#include "platform/sdl/SdlGamepads.h"
#include "platform/web/WebPage.h"
#include "runtime/core/Input.h"

namespace rt {
namespace {

SDL_Window* OpenCanvas(const std::string& title) {
    // As on the desktop: a tap is a touch only, and a click a mouse press only.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("cannot open the canvas (") + SDL_GetError() + ")");
    }
    // The page's style sizes the canvas; SDL follows it, at the device's pixel ratio.
    const Vec2 size = page::CanvasSize();
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), 0, 0, static_cast<int>(size.x), static_cast<int>(size.y),
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("cannot open the canvas (" + reason + ")");
    }
    return window;
}

Vec2 WindowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace

WebPlatform::WebPlatform(EventLog& events, const std::string& title,
                         std::optional<Vec2> fixedScreen, bool escapePauses)
    : Platform(events),
      _window(OpenCanvas(title)),
      _translator(WindowSize(_window), escapePauses),
      _pads(std::make_unique<SdlGamepads>()),
      _fixedScreen(fixedScreen.has_value()) {
    if (fixedScreen) _translator.SetTargetSize(*fixedScreen);
}

WebPlatform::~WebPlatform() {
    _pads.reset();
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WebPlatform::SetResolution(const Resolution& resolution) {
    Platform::SetResolution(resolution);
    if (_fixedScreen) return;
    _translator.SetTargetSize(
        {static_cast<float>(resolution.width), static_cast<float>(resolution.height)});
}

void WebPlatform::PollInput(Input& input) {
    // SDL hid and showed the canvas again while the renderer was made; that is no doing of
    // the player's. The page is in view and listened to from the first frame on, so from
    // then on losing it holds the pause, as a desktop window's first focus does.
    if (!_polled) {
        _polled = true;
        SDL_FlushEvent(SDL_WINDOWEVENT);
        _translator.SetWindowSize(WindowSize(_window));
        ApplyWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED, input);
    }
    // SDL hears focus and visibility itself but not the page being left; a page that comes
    // back from the browser's cache has its own visibility events still queued behind this.
    if (const int left = page::TimesLeft(); left != _timesLeft) {
        _timesLeft = left;
        ApplyWindowEvent(SDL_WINDOWEVENT_HIDDEN, input);
        ApplyWindowEvent(SDL_WINDOWEVENT_SHOWN, input);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        _pads->Apply(event);
        _translator.Apply(event, input);
    }
}

bool WebPlatform::LaunchBrowser(const std::string& url) {
    return page::OpenTab(url);
}

void WebPlatform::FirstFrameShown() {
    page::FirstFrameShown();
}

void WebPlatform::FrameStepped(double milliseconds) {
    page::FrameStepped(milliseconds);
}

void WebPlatform::KeepRecords() {
    page::KeepRecords();
}

void WebPlatform::ApplyWindowEvent(SDL_WindowEventID id, Input& input) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = static_cast<Uint8>(id);
    _translator.Apply(event, input);
}

}  // namespace rt
