#pragma once

#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"

namespace game {

/// The options panel, shown over the title and over the pause menu: a row for each of the
/// player's options (see OptionsManager) with buttons to change it, and a button back. Its
/// labels show what the options are now, also when they change behind it (F11, the mute
/// key). The full-screen row shows only where the platform can change it.
class OptionsController final : public rt::GameBehaviour {
public:
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Shows the panel.
    void Open();
    /// Hides the panel.
    void Close();
    /// Turns the music's or the effects' volume up or down by `step`.
    void ChangeMusicVolume(int step);
    void ChangeEffectsVolume(int step);
    void ToggleFullscreen();
    void ToggleShowFps();
    void ToggleAutoFire();

    /// What the panel's data lacks: a label for each option's value.
    static std::vector<std::string> ObjectProblems(const OptionsController& controller);

private:
    /// Writes every option's value into its label.
    void Show();
    void PlaySelect() const;

    rt::ObjectRef _musicVolumeText;
    rt::ObjectRef _effectsVolumeText;
    rt::ObjectRef _fullscreenText;
    rt::ObjectRef _showFpsText;
    rt::ObjectRef _autoFireText;
    rt::ObjectRef _fullscreenRow;
};

}  // namespace game
