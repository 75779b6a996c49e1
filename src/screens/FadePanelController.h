#pragma once

#include <functional>
#include <span>

#include "runtime/scene/GameBehaviour.h"

namespace rt {
class Image;
}

namespace game {

/// The full-screen panel in front of every scene. Each scene starts behind it opaque and
/// fades it in; leaving a scene fades it out and a callback then loads the next scene. Only
/// the alpha of the panel's image changes. The screen controllers also use it as their lock:
/// they ignore buttons and taps while a fade runs (`IsWait`).
class FadePanelController final : public rt::GameBehaviour {
public:
    enum class Status { Wait, FadeIn, FadeOut, FadeFinish };
    /// Runs once when a fade has ended.
    using FadeFinish = std::function<void()>;

    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Starts turning the panel transparent at `fadeSpeed` alpha per second; ignored unless
    /// the panel waits. `fadeFinish` may be empty.
    void FadeIn(float fadeSpeed, FadeFinish fadeFinish);
    /// Starts turning the panel opaque, under the same rules as `FadeIn`.
    void FadeOut(float fadeSpeed, FadeFinish fadeFinish);
    /// No fade runs and no callback is pending.
    bool IsWait() const { return _status == Status::Wait; }

private:
    void Start(Status fade, float fadeSpeed, FadeFinish fadeFinish);
    void SetAlpha(float alpha);

    Status _status = Status::Wait;
    // The image sits on the panel's own object, so the pointer lives as long as this
    // behaviour; the field visitor has no kind for a component, so it is not listed.
    rt::Image* _image = nullptr;
    float _fadeSpeed = 0.0f;
    FadeFinish _fadeFinish;
};

std::span<const char* const> EnumNames(FadePanelController::Status);

}  // namespace game
