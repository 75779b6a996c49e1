#include "runtime/platform/sdl/SdlEventTranslator.h"

#include <cstdint>

#include "render/Letterbox.h"

namespace rt {
namespace {

Vec2 MousePoint(int x, int y) {
    return {static_cast<float>(x), static_cast<float>(y)};
}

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
            ApplyKey(event.key, input);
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
    if (down && _pause.AwaitsTap()) {
        _pause.Resume();
        return;
    }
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
        if (_pause.AwaitsTap()) {
            _pause.Resume();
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
    // A held key repeats; only the first press means anything to the game.
    if (key.repeat != 0) return;
    switch (key.keysym.sym) {
        case SDLK_ESCAPE:
            input.KeyDown("Escape");
            _pause.ToggleEscape();
            break;
        case SDLK_F11:
            _fullScreenToggle = !_fullScreenToggle;
            break;
        default:
            break;
    }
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
            // The button may come up in another window, where this one never hears it;
            // left held, the pointer would swallow the next press.
            if (_mouseDown) {
                _mouseDown = false;
                input.FingerUp(MouseFinger, _mousePosition);
            }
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
