#pragma once

#include <string>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "screens/FadePanelController.h"

namespace game {

/// Runs the title screen, the home to which the ending and the game-over panel return. Its
/// Init sets up both advert managers (the first title of the process creates them), its
/// Begin puts a banner at the top of the screen, starts the title music and fades the scene
/// in, and then it waits for the player: the start button fades music and screen out to
/// the select screen, the link buttons open the game's web pages.
class TitleManager final : public rt::GameBehaviour {
public:
    static constexpr float FadeSpeed = 1.0f;
    /// The title theme, first in the title scene's clip arrays.
    static constexpr int TitleMusic = 0;

    void Init() override;
    void Begin() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// The start button: ignored while a fade runs; otherwise takes the banner down, taps and
    /// fades the music and the screen out to "SelectScene".
    void StartGame();
    /// A link button: opens `url` in the system browser at once, also while a fade runs.
    void OpenUrl(const std::string& url);

private:
    rt::Ref<FadePanelController> _fadePanel;
};

}  // namespace game
