/*
 * Keeps the world's choice, which outlives this screen, in step with the labels and pod pictures
 * that show it. Init copies the records into two arrays indexed by difficulty, and everything
 * later reads those copies, so Init has to run before Begin or a button press. The button handlers
 * first ask the fade panel whether it is idle, then change the choice and repaint from it. Both
 * exits share one path, which requests the next scene from the fade-out's callback. ObjectProblems
 * checks the references that the painting code dereferences untested.
 */
#include "screens/SelectManager.h"

#include <charconv>
#include <optional>

#include "game/GameManager.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Label.h"
#include "screens/AudioManager.h"

namespace game {
namespace {

// Null both for an empty reference and for an object without a Label. ObjectProblems tests for
// that; the Show methods dereference the result at once and rely on its check having passed.
rt::Label* LabelOf(const rt::ObjectRef& object) {
    return object ? object->GetComponent<rt::Label>() : nullptr;
}

/// A stage label's number; none unless the whole text is decimal digits.
std::optional<int> StageNumber(const rt::Label& label) {
    const std::string& text = label.text;
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars itself refuses a leading space or plus sign but accepts a minus, hence the test
    // for '-'. "12" gives 12; "12a" stops before the end of the text, and a number too large for
    // int sets the error, so both give none.
    if (text.empty() || text.front() == '-' || error != std::errc() ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    return number;
}

}  // namespace

std::span<const char* const> EnumNames(SelectManager::Difficulty) {
    // In the enumerators' order, so index 2 is Hard; static, so the returned span stays valid
    // after the call.
    static constexpr const char* names[] = {"Easy", "Normal", "Hard"};
    return names;
}

void SelectManager::Init() {
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Prepare({SelectMusic});
    // Read as the screen loads: a key or a scripted press in its first frame comes before
    // Begin, and choosing a stage needs the records. A world that only checks the data
    // loads the screen without a store.
    _scores.assign(DifficultyCount, 0);
    // A clear stage of 1 leaves just stage 1 open. Filling both arrays before the early return
    // keeps indexing by difficulty valid in a world without a store.
    _clearStages.assign(DifficultyCount, 1);
    const rt::RecordStore* records = Runtime().records;
    if (records == nullptr) return;
    for (std::size_t d = 0; d < DifficultyCount; ++d) {
        _scores[d] = records->GetInt(GameManager::RecordKeyHighScores[d], 0);
        _clearStages[d] = records->GetInt(GameManager::RecordKeyClearStages[d], 1);
    }
}

void SelectManager::Begin() {
    const Selection& chosen = SelectionOf(Runtime());
    ShowDifficulty(chosen.difficulty);
    ShowClearStages(chosen.stage, ClearStage(chosen.difficulty));
    if (AudioManager* audio = AudioManager::Instance(Runtime())) audio->Play(SelectMusic);
    _fadePanel->FadeIn(FadeSpeed, nullptr);
}

void SelectManager::VisitFields(rt::FieldVisitor& v) {
    // The one reference marked Required here; the other object references are covered by
    // ObjectProblems.
    v.Field("_fadePanel", _fadePanel, rt::Required);
    v.Field("_textHighScore", _textHighScore);
    v.Field("_textEasy", _textEasy);
    v.Field("_textNormal", _textNormal);
    v.Field("_textHard", _textHard);
    v.Field("_itemSlantShotFront", _itemSlantShotFront);
    v.Field("_itemSlantShotBack", _itemSlantShotBack);
    v.Field("_textStages", _textStages);
    v.Field("_scores", _scores);
    v.Field("_clearStages", _clearStages);
}

void SelectManager::SelectDifficulty(int difficultyValue) {
    if (!_fadePanel->IsWait()) return;
    // A button bound with a value outside the three difficulties would read past the
    // records; it does nothing.
    if (difficultyValue < 0 || difficultyValue >= DifficultyCount) return;
    const auto difficulty = static_cast<Difficulty>(difficultyValue);
    Selection& chosen = SelectionOf(Runtime());
    if (difficulty == chosen.difficulty) return;
    PlaySelect();
    chosen.difficulty = difficulty;
    ShowDifficulty(difficulty);
    // A stage open on the old difficulty may be locked on the new one: with clear stages of 4 on
    // Normal and 1 on Hard, keeping stage 3 would leave a locked stage chosen.
    chosen.stage = 1;
    ShowClearStages(1, ClearStage(difficulty));
}

void SelectManager::SelectStage(int stage) {
    if (!_fadePanel->IsWait()) return;
    Selection& chosen = SelectionOf(Runtime());
    if (stage == chosen.stage) return;
    // The clear stage itself is still open: with 3, stage 3 passes and stage 4 is ignored.
    if (stage > ClearStage(chosen.difficulty)) return;
    PlaySelect();
    chosen.stage = stage;
    ShowClearStages(stage, ClearStage(chosen.difficulty));
}

void SelectManager::StartGame() {
    Leave("GameScene");
}

void SelectManager::ReturnTitle() {
    Leave("TitleScene");
}

void SelectManager::Leave(const char* scene) {
    if (!_fadePanel->IsWait()) return;
    if (AudioManager* audio = AudioManager::Instance(Runtime())) {
        audio->PlaySoundEffect(AudioManager::SoundEffect::Tap);
        // The music falls silent with the picture, before the next scene cuts it off.
        audio->FadeOut(FadeSpeed);
    }
    rt::Scene& owner = OwnerScene();
    // The callback runs after this method has returned, so it copies the `scene` pointer; that
    // holds because both callers pass string literals, which last as long as the program. A new
    // caller must pass a name that lives as long.
    _fadePanel->FadeOut(FadeSpeed, [&owner, scene] { owner.RequestLoad(scene); });
}

void SelectManager::ShowDifficulty(Difficulty difficulty) {
    LabelOf(_textHighScore)->text =
        GameManager::FormatScore(_scores[static_cast<std::size_t>(difficulty)]);
    // Captions are either chosen or open, since no difficulty is ever locked.
    const auto colour = [difficulty](Difficulty caption) {
        return caption == difficulty ? HighlightColor : OpenColor;
    };
    LabelOf(_textEasy)->color = colour(Difficulty::Easy);
    LabelOf(_textNormal)->color = colour(Difficulty::Normal);
    LabelOf(_textHard)->color = colour(Difficulty::Hard);
    // The pods that can drop: both kinds on Easy, only the backward one on Normal.
    _itemSlantShotFront->SetActive(difficulty == Difficulty::Easy);
    _itemSlantShotBack->SetActive(difficulty != Difficulty::Hard);
}

void SelectManager::ShowClearStages(int selectedStage, int clearStage) {
    for (const rt::ObjectRef& object : _textStages) {
        rt::Label& label = *LabelOf(object);
        // Text that is no number counts as 0, which matches no 1-based stage; ObjectProblems
        // reports such a label.
        const int stage = StageNumber(label).value_or(0);
        // The chosen stage is tested first, so one set from the command line is highlighted even
        // above `clearStage`. With stage 2 chosen and a clear stage of 3, label 2 is highlighted,
        // 1 and 3 are open and 4 is locked.
        label.color = stage == selectedStage ? HighlightColor
                      : stage > clearStage   ? LockedColor
                                             : OpenColor;
    }
}

// Collects every problem instead of stopping at the first, so one load reports them all.
std::vector<std::string> SelectManager::ObjectProblems(const SelectManager& manager) {
    std::vector<std::string> problems;
    const auto needObject = [&problems](const rt::ObjectRef& object, const std::string& field) {
        if (!object) problems.push_back(field + " names no object");
        return static_cast<bool>(object);
    };
    const auto needLabel = [&](const rt::ObjectRef& object,
                               const std::string& field) -> const rt::Label* {
        if (!needObject(object, field)) return nullptr;
        if (LabelOf(object) == nullptr)
            problems.push_back(field + " names an object without a Label");
        return LabelOf(object);
    };
    needLabel(manager._textHighScore, "_textHighScore");
    needLabel(manager._textEasy, "_textEasy");
    needLabel(manager._textNormal, "_textNormal");
    needLabel(manager._textHard, "_textHard");
    needObject(manager._itemSlantShotFront, "_itemSlantShotFront");
    needObject(manager._itemSlantShotBack, "_itemSlantShotBack");
    for (std::size_t i = 0; i < manager._textStages.size(); ++i) {
        const std::string entry = "_textStages/" + std::to_string(i);
        const rt::Label* label = needLabel(manager._textStages[i], entry);
        // A null label has already been reported by needLabel, so it gets no second message.
        if (label != nullptr && !StageNumber(*label)) {
            problems.push_back(entry + " reads \"" + label->text +
                               "\"; a stage label's text must be its stage number");
        }
    }
    return problems;
}

// The handlers call this after their early returns, so an ignored press makes no sound.
void SelectManager::PlaySelect() const {
    if (AudioManager* audio = AudioManager::Instance(Runtime())) {
        audio->PlaySoundEffect(AudioManager::SoundEffect::Select);
    }
}

}  // namespace game
