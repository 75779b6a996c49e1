#include "runtime/platform/sdl/SdlEventTranslator.h"

#include <cstdint>
#include <string>

#include "render/Letterbox.h"

namespace rt {
namespace {

Vec2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

/// Keys that a return to the window may bring down without the player meaning anything:
/// the modifiers held for the switch, and the full-screen key.
bool IsIncidental(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_LGUI:
        case SDLK_RGUI:
        case SDLK_MODE:
        case SDLK_F11:
            return true;
        default:
            return false;
    }
}

/// SDL's axes and buttons are ours in the same order; a value outside them is none.
std::optional<PadAxis> AxisOf(Uint8 axis) {
    if (axis >= PadAxisCount) return std::nullopt;
    return static_cast<PadAxis>(axis);
}

std::optional<PadButton> ButtonOf(Uint8 button) {
    if (button >= PadButtonCount) return std::nullopt;
    return static_cast<PadButton>(button);
}

static_assert(SDL_CONTROLLER_AXIS_MAX == PadAxisCount);
static_assert(SDL_CONTROLLER_BUTTON_MAX == PadButtonCount);

}  // namespace

void SdlEventTranslator::Apply(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ApplyMouseButton(event.button, input);
            break;
        case SDL_MOUSEMOTION:
            // Touch also arrives as a mouse of its own unless the hints stop it; counting
            // both would press twice for one tap.
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            _mousePosition = ToScreen(MousePoint(event.motion.x, event.motion.y));
            if (_mouseDown) input.FingerMove(MouseFinger, _mousePosition);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ApplyTouch(event.tfinger, input);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ApplyKey(event.key, input);
            break;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERDEVICEREMOVED:
            ApplyPad(event, input);
            break;
        case SDL_WINDOWEVENT:
            ApplyWindow(event.window, input);
            break;
        case SDL_QUIT:
            _quitRequested = true;
            break;
        default:
            break;
    }
}

bool SdlEventTranslator::TakeFullScreenToggle() {
    const bool toggle = _fullScreenToggle;
    _fullScreenToggle = false;
    return toggle;
}

Vec2 SdlEventTranslator::ToScreen(Vec2 windowPoint) const {
    if (_targetSize.x <= 0.0f) return windowPoint;
    const Letterbox box =
        Letterbox::Fit(static_cast<int>(_targetSize.x), static_cast<int>(_targetSize.y),
                       static_cast<int>(_windowSize.x), static_cast<int>(_windowSize.y));
    if (box.width <= 0 || box.height <= 0) return windowPoint;
    return {
        (windowPoint.x - static_cast<float>(box.x)) * _targetSize.x / static_cast<float>(box.width),
        (windowPoint.y - static_cast<float>(box.y)) * _targetSize.y /
            static_cast<float>(box.height)};
}

Input::FingerId SdlEventTranslator::TouchFinger(SDL_FingerID finger) {
    // Shifted by one so that a touch finger numbered 0 is not taken for the mouse; the
    // unsigned sum wraps instead of overflowing.
    return static_cast<Input::FingerId>(static_cast<std::uint64_t>(finger) + 1);
}

void SdlEventTranslator::ApplyMouseButton(const SDL_MouseButtonEvent& button, Input& input) {
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
    _mousePosition = ToScreen(MousePoint(button.x, button.y));
    const bool down = button.type == SDL_MOUSEBUTTONDOWN;
    // An up without its down was already answered when the focus went, or its down
    // resumed the game and never reached it.
    if (down == _mouseDown) return;
    if (down && Resumes()) return;
    _mouseDown = down;
    if (down) {
        input.FingerDown(MouseFinger, _mousePosition);
    } else {
        input.FingerUp(MouseFinger, _mousePosition);
    }
}

void SdlEventTranslator::ApplyTouch(const SDL_TouchFingerEvent& touch, Input& input) {
    if (touch.type == SDL_FINGERDOWN) {
        // The resuming finger's lift went unheard if its id touches again.
        if (_resumingFinger == touch.fingerId) _resumingFinger.reset();
        if (Resumes()) {
            _resumingFinger = touch.fingerId;
            return;
        }
    } else if (_resumingFinger == touch.fingerId) {
        if (touch.type == SDL_FINGERUP) _resumingFinger.reset();
        return;
    }
    const Input::FingerId finger = TouchFinger(touch.fingerId);
    const Vec2 position = ToScreen({touch.x * _windowSize.x, touch.y * _windowSize.y});
    switch (touch.type) {
        case SDL_FINGERDOWN:
            input.FingerDown(finger, position);
            break;
        case SDL_FINGERMOTION:
            input.FingerMove(finger, position);
            break;
        default:
            input.FingerUp(finger, position);
            break;
    }
}

void SdlEventTranslator::ApplyKey(const SDL_KeyboardEvent& key, Input& input) {
    const std::string name = SDL_GetKeyName(key.keysym.sym);
    if (key.type == SDL_KEYUP) {
        if (!name.empty()) input.KeyUp(name);
        return;
    }
    // A held key repeats; only the first press means anything to the game.
    if (key.repeat != 0) return;
    const bool escape = key.keysym.sym == SDLK_ESCAPE && _escapePauses;
    if (!escape && !IsIncidental(key.keysym.sym) && Resumes()) return;
    if (!name.empty()) input.KeyDown(name);
    if (escape) _pause.ToggleEscape();
    if (key.keysym.sym == SDLK_F11) _fullScreenToggle = !_fullScreenToggle;
}

void SdlEventTranslator::ApplyPad(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_CONTROLLERAXISMOTION:
            if (const std::optional<PadAxis> axis = AxisOf(event.caxis.axis)) {
                input.SetPadAxis(*axis, static_cast<float>(event.caxis.value) / 32767.0f);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::optional<PadButton> button = ButtonOf(event.cbutton.button);
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (!button || (down && Resumes())) break;
            input.SetPadButton(*button, down);
            break;
        }
        default:
            // A controller went: what it held would otherwise stay held.
            input.ReleasePad();
            break;
    }
}

bool SdlEventTranslator::Resumes() {
    if (!_pause.AwaitsTap()) return false;
    _pause.Resume();
    return true;
}

void SdlEventTranslator::ApplyWindow(const SDL_WindowEvent& window, Input& input) {
    switch (window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            _windowSize = {static_cast<float>(window.data1), static_cast<float>(window.data2)};
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            _pause.SetFocused(true);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            _pause.SetFocused(false);
            // The button and the keys may come up in another window, where this one never
            // hears them; left held, the pointer would swallow the next press and a key would
            // steer on.
            if (_mouseDown) {
                _mouseDown = false;
                input.FingerUp(MouseFinger, _mousePosition);
            }
            input.ReleaseKeys();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            _pause.SetMinimised(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN:
            _pause.SetMinimised(false);
            break;
        case SDL_WINDOWEVENT_CLOSE:
            _quitRequested = true;
            break;
        default:
            break;
    }
}

}  // namespace rt
