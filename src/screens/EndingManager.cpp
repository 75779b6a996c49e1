#include "screens/EndingManager.h"

#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/RectFrame.h"
#include "screens/AudioManager.h"

namespace game {

void EndingManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_fadePanel", _fadePanel, rt::Required);
    v.Field("_endCreditsPanel", _endCreditsPanel, rt::Required);
}

std::vector<std::string> EndingManager::ObjectProblems(const EndingManager& manager) {
    const rt::SceneObject* panel = manager._endCreditsPanel.Get();
    if (panel == nullptr || panel->GetComponent<rt::RectFrame>() != nullptr) return {};
    return {"_endCreditsPanel names an object without a RectFrame to scroll"};
}

void EndingManager::Init() {
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Prepare({EndingMusic});
}

void EndingManager::Begin() {
    _fadePanel->FadeIn(FadeSpeed, nullptr);
    AudioManager::Instance(Runtime())->Play(EndingMusic);
    _endCreditsPanelFrame = _endCreditsPanel->GetComponent<rt::RectFrame>();
    _endCreditsPanelFrame->position = {0.0f, CreditsStartY};
}

void EndingManager::Tick() {
    // The frame's local y is its position from the anchor, and with a fixed anchor its
    // height is its size.
    if (_endCreditsPanelFrame->position.y < _endCreditsPanelFrame->size.y) {
        _endCreditsPanelFrame->position.y += CreditsScrollSpeed * Runtime().clock.DeltaTime();
        return;
    }
    // A key or a pad button that would press or go back counts as the tap.
    const rt::Input& input = Runtime().input;
    const bool tapped = input.PointerPressed() ||
                        input.CommandPressed(rt::Input::Command::Submit) ||
                        input.CommandPressed(rt::Input::Command::Back);
    if (!_fadePanel->IsWait() || !tapped) return;
    AudioManager* audio = AudioManager::Instance(Runtime());
    audio->FadeOut(FadeSpeed);
    audio->PlaySoundEffect(AudioManager::SoundEffect::Tap);
    rt::Scene& scene = OwnerScene();
    _fadePanel->FadeOut(FadeSpeed, [&scene] { scene.RequestLoad("TitleScene"); });
}

}  // namespace game
