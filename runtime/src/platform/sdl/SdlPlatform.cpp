#include "runtime/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

#include "platform/links/UrlOpener.h"
#include "runtime/core/Input.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

[[noreturn]] void NoDisplay(const std::string& reason) {
    throw std::runtime_error("no display available (" + reason + "); run with --headless");
}

std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

/// Whether SDL_VIDEODRIVER (a comma-separated list, any case) names `driver`.
bool DriverAskedFor(const std::string& driver) {
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (asked == nullptr) return false;
    std::istringstream names(Lowered(asked));
    std::string name;
    while (std::getline(names, name, ',')) {
        if (name == driver) return true;
    }
    return false;
}

/// When no real display answers, SDL falls back to its offscreen driver and would open a
/// window nobody can see; that is only wanted when asked for by name (tests, screenshots).
void RefuseInvisibleDrivers() {
    const std::string driver = Lowered(SDL_GetCurrentVideoDriver());
    if ((driver == "offscreen" || driver == "dummy") && !DriverAskedFor(driver)) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        NoDisplay("SDL found none, only its " + driver + " driver");
    }
}

SDL_Window* OpenWindow(const SdlPlatform::WindowSettings& settings) {
    // Without these SDL turns every tap into a mouse click as well (and every click into a
    // touch), and the game would see each press twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // A click that brings the window into focus is a press too, as a tap would be; SDL
    // would otherwise drop a click that comes within a few milliseconds of the focus.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) NoDisplay(SDL_GetError());
    RefuseInvisibleDrivers();
    // Hidden until the game polls it (see PollInput).
    const Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN |
                         (settings.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         settings.width, settings.height, flags);
    if (window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Rect display{};
        const bool tooLarge = SDL_GetDisplayBounds(0, &display) == 0 &&
                              (settings.width > display.w || settings.height > display.h);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (tooLarge) {
            throw std::runtime_error("cannot open a window of " + std::to_string(settings.width) +
                                     "x" + std::to_string(settings.height) +
                                     ", larger than the display's " + std::to_string(display.w) +
                                     "x" + std::to_string(display.h) + " (" + reason + ")");
        }
        NoDisplay(reason);
    }
    return window;
}

}  // namespace

SdlPlatform::SdlPlatform(EventLog& events, const WindowSettings& settings)
    : Platform(events),
      _window(OpenWindow(settings)),
      _translator(CurrentWindowSize()),
      _fullScreen(settings.fullScreen),
      _windowedSize{static_cast<float>(settings.width), static_cast<float>(settings.height)} {}

SdlPlatform::~SdlPlatform() {
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void SdlPlatform::SetResolution(const Resolution& resolution) {
    Platform::SetResolution(resolution);
    const Resolution& bounded = CurrentResolution();
    _translator.SetTargetSize(
        {static_cast<float>(bounded.width), static_cast<float>(bounded.height)});
}

void SdlPlatform::PollInput(Input& input) {
    // Shown only now: the renderer may re-make the window (a new native window on X11),
    // and whatever the player did to the first one while the game loaded would be lost.
    if (!_shown) {
        SDL_ShowWindow(_window);
        _shown = true;
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) _translator.Apply(event, input);
    if (_translator.TakeFullScreenToggle()) SetFullScreen(!_fullScreen);
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
    if (fullScreen == _fullScreen) return;
    if (fullScreen) _windowedSize = CurrentWindowSize();
    if (SDL_SetWindowFullscreen(_window, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        LogWarning(std::string("cannot change full screen: ") + SDL_GetError());
        return;
    }
    _fullScreen = fullScreen;
    // A window manager gives the window its old size back; without one (a kiosk, Xvfb) the
    // window would keep the whole screen.
    if (!fullScreen) {
        SDL_SetWindowSize(_window, static_cast<int>(_windowedSize.x),
                          static_cast<int>(_windowedSize.y));
    }
    // The size-changed event follows, but the screen should be right from the next read.
    _translator.SetWindowSize(CurrentWindowSize());
}

bool SdlPlatform::LaunchBrowser(const std::string& url) {
    return rt::OpenUrl(url);
}

Vec2 SdlPlatform::CurrentWindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(_window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

}  // namespace rt
