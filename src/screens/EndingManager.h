#pragma once

#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "screens/FadePanelController.h"

namespace rt {
class RectFrame;
}

namespace game {

/// Runs the ending reached after the last stage: the scene fades in, the ending music
/// starts and the credits panel scrolls up from below the screen. Until the credits have
/// scrolled in full, and while the fade panel is busy, taps are not read; after that one
/// tap (or Enter, Space, Escape, a pad's A or B) fades the music and the screen out
/// together and returns to the title.
class EndingManager final : public rt::GameBehaviour {
public:
    static constexpr float FadeSpeed = 0.2f;

    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// The load's check: the credits panel has a frame to scroll.
    static std::vector<std::string> ObjectProblems(const EndingManager& manager);

private:
    // Where the credits start (below the screen) and how fast they rise, in the canvas's
    // reference units.
    static constexpr float CreditsStartY = -114.0f;
    static constexpr float CreditsScrollSpeed = 100.0f;
    static constexpr int EndingMusic = 6;

    rt::Ref<FadePanelController> _fadePanel;
    rt::ObjectRef _endCreditsPanel;
    // The frame sits on the credits panel, an object of this scene that outlives the
    // behaviour's use of it; the field visitor has no kind for a component, so it is not
    // listed.
    rt::RectFrame* _endCreditsPanelFrame = nullptr;
};

}  // namespace game
