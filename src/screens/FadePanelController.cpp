/*
 * Fades the panel's image by stepping its alpha each Tick, as a small state machine: Wait, then
 * FadeIn or FadeOut, then FadeFinish, then Wait again. Start is the only way out of Wait, and the
 * callback it stores runs in the FadeFinish step.
 */
#include "screens/FadePanelController.h"

#include <utility>

#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/ui/Image.h"

namespace game {

std::span<const char* const> EnumNames(FadePanelController::Status) {
    static constexpr const char* names[] = {"Wait", "FadeIn", "FadeOut", "FadeFinish"};
    return names;
}

void FadePanelController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_status", _status);
    v.Field("_fadeSpeed", _fadeSpeed);
}

void FadePanelController::Begin() {
    _image = Object().GetComponent<rt::Image>();
    SetAlpha(1.0f);
}

void FadePanelController::Tick() {
    switch (_status) {
        case Status::FadeFinish:
            // The status returns to Wait only after the callback, so a fade asked for from
            // inside it is ignored.
            if (_fadeFinish) _fadeFinish();
            _status = Status::Wait;
            break;
        case Status::FadeOut: {
            const float alpha = _image->color.a;
            // The limit is tested before stepping, so alpha may overshoot for one frame. At speed
            // 0.2 and a frame of 0.5 seconds, 0.95 becomes 1.05; the next Tick sets it to exactly
            // 1 and the one after runs the callback.
            if (alpha >= 1.0f) {
                _status = Status::FadeFinish;
                SetAlpha(1.0f);
            } else {
                SetAlpha(alpha + _fadeSpeed * Runtime().clock.DeltaTime());
            }
            break;
        }
        case Status::FadeIn: {
            const float alpha = _image->color.a;
            if (alpha <= 0.0f) {
                _status = Status::FadeFinish;
                SetAlpha(0.0f);
            } else {
                SetAlpha(alpha - _fadeSpeed * Runtime().clock.DeltaTime());
            }
            break;
        }
        case Status::Wait:
            break;
    }
}

void FadePanelController::FadeIn(float fadeSpeed, FadeFinish fadeFinish) {
    Start(Status::FadeIn, fadeSpeed, std::move(fadeFinish));
}

void FadePanelController::FadeOut(float fadeSpeed, FadeFinish fadeFinish) {
    Start(Status::FadeOut, fadeSpeed, std::move(fadeFinish));
}

// Touches only the status, speed and callback, not the image, so another behaviour may ask for a
// fade before this panel's Begin has run. A refused request also drops its callback and leaves the
// running fade's speed and callback as they were.
void FadePanelController::Start(Status fade, float fadeSpeed, FadeFinish fadeFinish) {
    if (_status != Status::Wait) return;
    _fadeSpeed = fadeSpeed;
    _fadeFinish = std::move(fadeFinish);
    _status = fade;
}

void FadePanelController::SetAlpha(float alpha) {
    _image->color.a = alpha;
}

}  // namespace game
