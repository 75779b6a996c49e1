/*
 * Links the panel's buttons to OptionsManager and its labels back to it. A button handler reads
 * the current value, asks the manager for a new one and plays a sound, but writes no label. Show
 * does that, on opening and again on each Tick, so the panel holds no copy of the options that
 * could go stale.
 */
#include "screens/OptionsController.h"

#include "runtime/platform/Platform.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/ui/Label.h"
#include "screens/AudioManager.h"
#include "screens/OptionsManager.h"

namespace game {
namespace {

// The label must be set and its object must carry a Label, since neither is tested here;
// ObjectProblems looks for the missing component.
void SetText(const rt::ObjectRef& label, std::string text) {
    label->GetComponent<rt::Label>()->text = std::move(text);
}

const char* Switch(bool on) {
    return on ? "ON" : "OFF";
}

void PlaySound(rt::Services& runtime, AudioManager::SoundEffect effect) {
    // A world with no registered manager just makes no sound.
    if (AudioManager* audio = AudioManager::Instance(runtime)) audio->PlaySoundEffect(effect);
}

}  // namespace

void OptionsController::VisitFields(rt::FieldVisitor& v) {
    v.Field("_musicVolumeText", _musicVolumeText, rt::Required);
    v.Field("_effectsVolumeText", _effectsVolumeText, rt::Required);
    v.Field("_fullscreenText", _fullscreenText, rt::Required);
    v.Field("_showFpsText", _showFpsText, rt::Required);
    v.Field("_autoFireText", _autoFireText, rt::Required);
    // This row is optional, so Show tests it before use.
    v.Field("_fullscreenRow", _fullscreenRow);
}

void OptionsController::Tick() {
    Show();
}

void OptionsController::Open() {
    // The labels are written before the panel is activated, so it does not appear with old values.
    Show();
    Object().SetActive(true);
    PlaySound(Runtime(), AudioManager::SoundEffect::Tap);
}

void OptionsController::Close() {
    Object().SetActive(false);
    PlaySound(Runtime(), AudioManager::SoundEffect::Tap);
}

void OptionsController::ChangeMusicVolume(int step) {
    OptionsManager& options = OptionsManager::Instance(Runtime());
    // The sum may leave the range, as the manager clamps it: a step of 1 at volume 10 stays at 10,
    // and the sound still plays.
    options.SetMusicVolume(options.MusicVolume() + step);
    PlaySelect();
}

void OptionsController::ChangeEffectsVolume(int step) {
    OptionsManager& options = OptionsManager::Instance(Runtime());
    options.SetEffectsVolume(options.EffectsVolume() + step);
    // Heard at the new volume.
    PlaySelect();
}

void OptionsController::ToggleFullscreen() {
    OptionsManager& options = OptionsManager::Instance(Runtime());
    // The manager's value changes only when the platform reports a change, so after a refusal the
    // label keeps its old text.
    options.SetFullscreen(!options.Fullscreen());
    PlaySelect();
}

void OptionsController::ToggleShowFps() {
    OptionsManager& options = OptionsManager::Instance(Runtime());
    options.SetShowFps(!options.ShowFps());
    PlaySelect();
}

void OptionsController::ToggleAutoFire() {
    OptionsManager& options = OptionsManager::Instance(Runtime());
    options.SetAutoFire(!options.AutoFire());
    PlaySelect();
}

void OptionsController::Show() {
    const OptionsManager& options = OptionsManager::Instance(Runtime());
    SetText(_musicVolumeText, std::to_string(options.MusicVolume()));
    SetText(_effectsVolumeText, std::to_string(options.EffectsVolume()));
    SetText(_fullscreenText, Switch(options.Fullscreen()));
    SetText(_showFpsText, Switch(options.ShowFps()));
    SetText(_autoFireText, Switch(options.AutoFire()));
    if (_fullscreenRow) {
        const rt::Platform* platform = Runtime().platform;
        // With no platform at all, the row is hidden as well.
        _fullscreenRow->SetActive(platform != nullptr && platform->CanSetFullScreen());
    }
}

void OptionsController::PlaySelect() const {
    PlaySound(Runtime(), AudioManager::SoundEffect::Select);
}

std::vector<std::string> OptionsController::ObjectProblems(const OptionsController& controller) {
    std::vector<std::string> problems;
    for (const auto& [label, field] : {std::pair{&controller._musicVolumeText, "_musicVolumeText"},
                                       {&controller._effectsVolumeText, "_effectsVolumeText"},
                                       {&controller._fullscreenText, "_fullscreenText"},
                                       {&controller._showFpsText, "_showFpsText"},
                                       {&controller._autoFireText, "_autoFireText"}}) {
        // An empty reference is passed over here; VisitFields marks these labels as required.
        if (*label && (*label)->GetComponent<rt::Label>() == nullptr) {
            problems.push_back(std::string(field) + " names an object without a Label");
        }
    }
    return problems;
}

}  // namespace game
