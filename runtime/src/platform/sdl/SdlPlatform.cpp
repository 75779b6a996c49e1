#include "runtime/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <sstream>
#include <stdexcept>

#include "platform/links/UrlOpener.h"
#include "platform/sdl/SdlGamepads.h"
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

// Room left around a fitted window for its frame: the title bar above, the borders.
constexpr int FrameRoomX = 16;
constexpr int FrameRoomY = 48;

/// Where the window goes, once SDL's video has started: centred at the asked size when that
/// fits the usable area of the display (what panels and docks leave) with room for the
/// frame; otherwise as large as fits in the same shape, at the top of that area.
SDL_Rect Placement(const SdlPlatform::WindowSettings& settings) {
    SDL_Rect asked{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width, settings.height};
    SDL_Rect usable{};
    if (!settings.fitDisplay || SDL_GetDisplayUsableBounds(0, &usable) != 0) return asked;
    const int roomX = usable.w - FrameRoomX;
    const int roomY = usable.h - FrameRoomY;
    if (roomX <= 0 || roomY <= 0 || (asked.w <= roomX && asked.h <= roomY)) return asked;
    // Whole-number arithmetic, so the shape is kept to the pixel.
    const std::int64_t w = asked.w;
    const std::int64_t h = asked.h;
    SDL_Rect fitted = asked;
    if (roomX * h >= roomY * w) {
        fitted.h = roomY;
        fitted.w = static_cast<int>(std::max<std::int64_t>(1, w * roomY / h));
    } else {
        fitted.w = roomX;
        fitted.h = static_cast<int>(std::max<std::int64_t>(1, h * roomX / w));
    }
    // At the top of the usable area: a window manager puts its frame there or below, and
    // the room left below the window takes the frame.
    fitted.x = usable.x + (usable.w - fitted.w) / 2;
    fitted.y = usable.y;
    return fitted;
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
    const SDL_Rect place = Placement(settings);
    SDL_Window* window =
        SDL_CreateWindow(settings.title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (window == nullptr) {
        const std::string reason = SDL_GetError();
        SDL_Rect display{};
        const bool tooLarge =
            SDL_GetDisplayBounds(0, &display) == 0 && (place.w > display.w || place.h > display.h);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        if (tooLarge) {
            throw std::runtime_error("cannot open a window of " + std::to_string(place.w) + "x" +
                                     std::to_string(place.h) + ", larger than the display's " +
                                     std::to_string(display.w) + "x" + std::to_string(display.h) +
                                     " (" + reason + ")");
        }
        NoDisplay(reason);
    }
    return window;
}

}  // namespace

SdlPlatform::SdlPlatform(EventLog& events, const WindowSettings& settings)
    : Platform(events),
      _window(OpenWindow(settings)),
      _translator(CurrentWindowSize(), settings.escapePauses),
      _pads(std::make_unique<SdlGamepads>()),
      _fullScreen(settings.fullScreen) {
    const SDL_Rect place = Placement(settings);
    _windowedSize = {static_cast<float>(place.w), static_cast<float>(place.h)};
}

SdlPlatform::~SdlPlatform() {
    _pads.reset();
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
    while (SDL_PollEvent(&event) != 0) {
        _pads->Apply(event);
        _translator.Apply(event, input);
    }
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
    FullScreenChanged(fullScreen);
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
