#pragma once

#include <span>
#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Services.h"
#include "screens/FadePanelController.h"

namespace game {

/// Runs the select screen, where the player picks a difficulty and a starting stage before
/// the game scene starts. The choice is the world's: it lives as long as the world (the
/// whole process, for the game), is never stored, is read by the game scene, and greets the
/// player again on the next visit. The
/// screen shows the chosen difficulty's high score, colours the difficulty captions and the
/// stage labels by chosen, open and locked (a stage opens once the one before it has been
/// cleared on that difficulty), and shows the slant-shot pods that can drop on it, to its
/// own music.
class SelectManager final : public rt::GameBehaviour {
public:
    enum class Difficulty { Easy, Normal, Hard };

    static constexpr float FadeSpeed = 1.0f;
    /// The select theme, first in the select scene's clip arrays.
    static constexpr int SelectMusic = 0;

    /// The choice of the world of `runtime`: Normal and stage 1 until a screen or the
    /// command line changes it.
    static Difficulty SelectedDifficulty(rt::Services& runtime) {
        return SelectionOf(runtime).difficulty;
    }
    /// 1-based.
    static int SelectedStage(rt::Services& runtime) { return SelectionOf(runtime).stage; }
    /// For the command line and tests, which start a game without this screen.
    static void SetSelectedDifficulty(rt::Services& runtime, Difficulty difficulty) {
        SelectionOf(runtime).difficulty = difficulty;
    }
    static void SetSelectedStage(rt::Services& runtime, int stage) {
        SelectionOf(runtime).stage = stage;
    }

    void Init() override;
    void Begin() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// A difficulty button, with 0, 1 or 2: ignored while a fade runs, for the chosen
    /// difficulty and for any other value; otherwise chooses it and goes back to stage 1.
    void SelectDifficulty(int difficultyValue);
    /// A stage button, with its number: ignored while a fade runs, for the chosen stage and
    /// for a stage not yet open on the chosen difficulty.
    void SelectStage(int stage);
    /// The start button: ignored while a fade runs; otherwise taps and fades the music and
    /// the screen out to the game.
    void StartGame();
    /// The back button: ignored while a fade runs; otherwise taps and fades the music and
    /// the screen out to the title, the choice kept.
    void ReturnTitle();

    /// The high score, difficulty captions and pod pictures for `difficulty`.
    void ShowDifficulty(Difficulty difficulty);
    /// Colours each stage label by its number: chosen, open up to `clearStage`, or locked.
    void ShowClearStages(int selectedStage, int clearStage);

    /// What the scene data lacks for this screen to run: labels where text is shown, stage
    /// labels that read as their numbers. The loader refuses such a screen.
    static std::vector<std::string> ObjectProblems(const SelectManager& manager);

private:
    static constexpr int DifficultyCount = 3;
    static constexpr rt::Color HighlightColor{233.0f / 255, 216.0f / 255, 161.0f / 255, 1.0f};
    static constexpr rt::Color OpenColor{106.0f / 255, 90.0f / 255, 254.0f / 255, 1.0f};
    static constexpr rt::Color LockedColor{60.0f / 255, 54.0f / 255, 109.0f / 255, 1.0f};

    struct Selection {
        Difficulty difficulty = Difficulty::Normal;
        int stage = 1;
    };
    static Selection& SelectionOf(rt::Services& runtime) {
        return runtime.instances.Get<Selection>();
    }

    int ClearStage(Difficulty difficulty) const {
        return _clearStages[static_cast<std::size_t>(difficulty)];
    }
    void PlaySelect() const;
    /// Taps, and fades the music and the screen out to `scene`, unless a fade runs.
    void Leave(const char* scene);

    rt::Ref<FadePanelController> _fadePanel;
    rt::ObjectRef _textHighScore;
    rt::ObjectRef _textEasy;
    rt::ObjectRef _textNormal;
    rt::ObjectRef _textHard;
    rt::ObjectRef _itemSlantShotFront;
    rt::ObjectRef _itemSlantShotBack;
    std::vector<rt::ObjectRef> _textStages;
    std::vector<int> _scores;
    std::vector<int> _clearStages;
};

std::span<const char* const> EnumNames(SelectManager::Difficulty);

}  // namespace game
