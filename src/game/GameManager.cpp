/*
 * Runs the play scene: a state machine in Tick leads from Init through NextStage and StartGame to
 * Play, and ClearStage sends it round again by way of WaitNextStage. Enemies call in with scores
 * and explosions, and ground kills lead on to item drops. Losing the last life or pausing stops
 * the clock and parks the interrupted state in _resumeStatus or _pausedStatus, from which Restart
 * or Resume picks it up. Progress is written through Save when a stage starts, after the last
 * stage and on leaving for the title.
 */
#include "game/GameManager.h"

#include <cmath>
#include <cstdio>

#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "player/ItemSlantShotController.h"
#include "player/PlayerController.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Label.h"
#include "screens/AudioManager.h"
#include "screens/OptionsManager.h"
#include "screens/SelectManager.h"

namespace game {

namespace {

// How far either pod of a dropped pair lands from the drop point.
constexpr float PodSpread = 0.25f;
// How often the frame rate on show is brought up to date, in real seconds.
constexpr float FpsPeriod = 0.5f;

// The enumerator's value picks the record keys, so the key arrays must follow the order of
// Difficulty.
int SelectedDifficultyIndex(rt::Services& runtime) {
    return static_cast<int>(SelectManager::SelectedDifficulty(runtime));
}

void PlaySound(rt::Services& runtime, AudioManager::SoundEffect effect) {
    if (AudioManager* audio = AudioManager::Instance(runtime)) audio->PlaySoundEffect(effect);
}

}  // namespace

std::span<const char* const> EnumNames(GameManager::Status) {
    static constexpr const char* names[] = {"Init", "WaitNextStage", "NextStage", "StartGame",
                                            "Play", "Pause",         "GameOver"};
    return names;
}

std::span<const char* const> EnumNames(GameManager::PanelAnswer) {
    static constexpr const char* names[] = {"None", "Continue", "ReturnTitle"};
    return names;
}

void GameManager::VisitFields(rt::FieldVisitor& v) {
    v.Field("_status", _status);
    v.Field("_stage", _stage);
    v.Field("_stageTemplates", _stageTemplates, rt::Required);
    v.Field("_backTemplates", _backTemplates, rt::Required);
    v.Field("_itemBoosterTemplate", _itemBoosterTemplate, rt::Required);
    v.Field("_itemRapidFireTemplate", _itemRapidFireTemplate, rt::Required);
    v.Field("_itemSlantShotTemplate", _itemSlantShotTemplate, rt::Required);
    v.Field("_playerLeftTemplate", _playerLeftTemplate, rt::Required);
    v.Field("_explosionTemplate", _explosionTemplate, rt::Required);
    v.Field("_groundExplosionTemplate", _groundExplosionTemplate, rt::Required);
    v.Field("_scoreText", _scoreText, rt::Required);
    v.Field("_highScoreText", _highScoreText, rt::Required);
    v.Field("_stageText", _stageText, rt::Required);
    // This and _pausePanel may be empty: ShowFps then shows nothing and Pause refuses.
    v.Field("_fpsText", _fpsText);
    v.Field("_continuePanel", _continuePanel, rt::Required);
    v.Field("_pausePanel", _pausePanel);
    v.Field("_fadePanel", _fadePanel, rt::Required);
    v.Field("_player", _player);
    v.Field("_skyManager", _skyManager);
    // Begin sizes the icon list as _players - 1; with 0 the -1 would become a huge std::size_t.
    v.Field("_players", _players, rt::AtLeast(1));
    v.Field("_playerLefts", _playerLefts);
    v.Field("_score", _score);
    v.Field("_highScore", _highScore);
    v.Field("_groundEnemyDestroyCount", _groundEnemyDestroyCount);
    v.Field("_delta", _delta);
    v.Field("_resumeStatus", _resumeStatus);
    v.Field("_panelAnswer", _panelAnswer);
    v.Field("_pausedStatus", _pausedStatus);
    v.Field("_fpsFrames", _fpsFrames);
    v.Field("_fpsSeconds", _fpsSeconds);
}

void GameManager::Init() {
    Runtime().instances.Get<rt::Ref<GameManager>>() = this;
}

void GameManager::Begin() {
    rt::Scene& scene = OwnerScene();
    _player = scene.Find("Player");
    _skyManager = scene.Find("SkyManager");

    // _players counts the ship in play too, so 3 lives show 2 icons.
    _playerLefts.assign(static_cast<std::size_t>(_players - 1), nullptr);
    for (std::size_t i = 0; i < _playerLefts.size(); ++i) {
        rt::SceneObject& icon = scene.Instantiate(*_playerLeftTemplate.root);
        icon.SetPosition({static_cast<float>(i) * 0.5f - 3.65f, -6.75f, 0.0f});
        _playerLefts[i] = &icon;
    }

    _highScore =
        Runtime().records->GetInt(RecordKeyHighScores[SelectedDifficultyIndex(Runtime())], 0);
    SetText(_highScoreText, FormatScore(_highScore));

    // The selected stage counts from 1, _stage from 0 until NextStage raises it: choosing 3 gives
    // 2, the template index, and then 3 for the announcement.
    _stage = SelectManager::SelectedStage(Runtime()) - 1;
    _fadePanel->FadeIn(FadeSpeed, nullptr);
}

void GameManager::Tick() {
    ShowFps();
    switch (_status) {
        case Status::Init:
            PlaySound(Runtime(), AudioManager::SoundEffect::Go);
            _player->SetPosition({0.0f, -0.5f - BorderY, 0.0f});
            _status = Status::NextStage;
            break;
        case Status::WaitNextStage:
            WaitNextStage();
            break;
        case Status::NextStage:
            NextStage();
            break;
        case Status::StartGame:
            StartGame();
            break;
        case Status::Play:
        case Status::Pause:
        case Status::GameOver:
            break;
    }
}

void GameManager::CheckLocalBorder(rt::Vec3 position, rt::SceneObject& gameObject) {
    const bool outsideX = position.x > BorderX || position.x < -BorderX;
    // The bottom edge gets half a unit more room than the top, and a position exactly on a limit
    // stays.
    const bool outsideY = position.y > BorderY || position.y < -0.5f - BorderY;
    if (outsideX || outsideY) OwnerScene().Destroy(gameObject);
}

void GameManager::ClearStage() {
    // A stage cleared behind the game-over panel leads on once the player continues, and
    // one cleared behind the pause menu once the player resumes.
    if (_players <= 0 && _status == Status::GameOver) {
        _resumeStatus = Status::WaitNextStage;
        return;
    }
    if (Paused()) {
        _pausedStatus = Status::WaitNextStage;
    } else {
        _status = Status::WaitNextStage;
    }
}

void GameManager::WaitNextStage() {
    // _delta is shared with StartGame and so goes back to 0 on the way out. It runs on game time
    // and stands still while the clock is stopped.
    _delta += Runtime().clock.DeltaTime();
    if (_delta > 3.0f) {
        _delta = 0.0f;
        _status = Status::NextStage;
    }
}

void GameManager::NextStage() {
    // _stage is the index of the stage to start; equal to StageCount, the last has been cleared.
    if (_stage >= static_cast<int>(StageCount)) {
        Save(_stage, _score, _highScore);
        rt::Scene& scene = OwnerScene();
        _fadePanel->FadeOut(FadeSpeed, [&scene] { scene.RequestLoad("EndingScene"); });
        // Parks the machine, or NextStage would run again in each frame of the fade. With lives
        // left, PanelWaiting stays false.
        _status = Status::GameOver;
        return;
    }
    rt::Scene& scene = OwnerScene();
    rt::SceneObject& stage = scene.Instantiate(*_stageTemplates[_stage].root);
    // Four stages share a backdrop: indices 0 to 3 take the first, 4 to 7 the second. As a child
    // of the stage it goes when the stage goes.
    rt::SceneObject& back = scene.Instantiate(*_backTemplates[_stage / 4].root);
    back.SetParent(&stage);
    // Saved before the increment, so it records the stages behind the player and not the one
    // starting.
    Save(_stage, _score, _highScore);
    ++_stage;
    SetText(_stageText, "STAGE " + std::to_string(_stage));
    _stageText->SetActive(true);
    _status = Status::StartGame;
}

void GameManager::StartGame() {
    _delta += Runtime().clock.DeltaTime();
    if (_delta >= 5.0f) {
        _delta = 0.0f;
        _stageText->SetActive(false);
        _status = Status::Play;
    }
}

void GameManager::AddScore(int score) {
    _score += score;
    // Once passed, the high score moves with the score; Save reads their equality as a record.
    if (_highScore < _score) _highScore = _score;
    SetText(_scoreText, FormatScore(_score));
    SetText(_highScoreText, FormatScore(_highScore));
}

void GameManager::Save(int stage, int score, int highScore) {
    rt::RecordStore& records = *Runtime().records;
    const int d = SelectedDifficultyIndex(Runtime());
    const int clearStage = records.GetInt(RecordKeyClearStages[d], 1);
    // Equal scores mean a record to write. Otherwise only a further stage is worth saving: with
    // stage 4 stored, a call with 3 and no record returns here, while 5 goes on to be stored. Save
    // does not lower the stored stage.
    if (score == highScore) {
        records.SetInt(RecordKeyHighScores[d], score);
    } else if (clearStage >= stage) {
        return;
    }
    if (clearStage < stage) records.SetInt(RecordKeyClearStages[d], stage);
    records.Save();
}

void GameManager::ShowPlayerLefts() {
    for (std::size_t i = 0; i < _playerLefts.size(); ++i) {
        if (rt::SceneObject* icon = _playerLefts[i].Get()) {
            // With 2 lives left only icon 0 stays on; at 0 or below none does.
            icon->SetActive(static_cast<int>(i) < _players - 1);
        }
    }
}

void GameManager::InstantiateExplosion(rt::Vec3 position, rt::SceneObject& parent) {
    PlaceClone(_explosionTemplate, position, parent);
    PlaySound(Runtime(), AudioManager::SoundEffect::Explosion);
}

void GameManager::InstantiateGroundExplosion(rt::Vec3 position, rt::SceneObject& parent) {
    PlaceClone(_groundExplosionTemplate, position, parent);
    PlaySound(Runtime(), AudioManager::SoundEffect::GroundExplosion);
    ++_groundEnemyDestroyCount;
    // The count runs on across stages, so drops come at 10, 20 and 30 kills and so on.
    if (_groundEnemyDestroyCount % 10 == 0) InstantiateItem(position);
}

// Drops the first thing the player lacks, in the order booster, rapid fire, pods. A booster or
// rapid-fire item already adrift in the sky is not doubled; the drop passes to the next kind
// instead. The search depends on the names that the clones carry.
void GameManager::InstantiateItem(rt::Vec3 position) {
    const PlayerController& pc = *_player->GetBehaviour<PlayerController>();
    const rt::SceneObject& sky = *_skyManager;
    if (!pc.ItemBooster() && sky.FindChild("ItemBooster(Clone)") == nullptr) {
        PlaceClone(_itemBoosterTemplate, position, *_skyManager);
        return;
    }
    if (!pc.ItemRapidFire() && sky.FindChild("ItemRapidFire(Clone)") == nullptr) {
        PlaceClone(_itemRapidFireTemplate, position, *_skyManager);
        return;
    }
    using Direction = ItemSlantShotController::ShotDirection;
    const SelectManager::Difficulty d = SelectManager::SelectedDifficulty(Runtime());
    std::array<Direction, 2> pair{};
    // Hard drops no pods, and Easy alone goes on to the front pair once both back ones are held.
    // Below Hard, holding just one back pod brings the whole back pair again.
    if (pc.ItemSlantShotBackLeft() && pc.ItemSlantShotBackRight()) {
        const bool frontFull = pc.ItemSlantShotFrontLeft() && pc.ItemSlantShotFrontRight();
        if (frontFull || d != SelectManager::Difficulty::Easy) return;
        pair = {Direction::FrontLeft, Direction::FrontRight};
    } else {
        if (d == SelectManager::Difficulty::Hard) return;
        pair = {Direction::BackLeft, Direction::BackRight};
    }
    for (std::size_t i = 0; i < pair.size(); ++i) {
        const float x = position.x + (i == 0 ? -PodSpread : PodSpread);
        rt::SceneObject& pod =
            PlaceClone(_itemSlantShotTemplate, {x, position.y, 0.0f}, *_skyManager);
        pod.GetBehaviour<ItemSlantShotController>()->shotDirection = pair[i];
    }
}

void GameManager::DestroyPlayer() {
    // True only on the step from 1 to 0. A further call takes the count to -1 and must not
    // overwrite _resumeStatus with GameOver or wipe an answer already given.
    const bool lastLife = _players == 1;
    --_players;
    ShowPlayerLefts();
    if (_players > 0) return;
    Runtime().clock.SetTimeScale(0.0f);
    _continuePanel->SetActive(true);
    if (lastLife) {
        // Play and its announcement resume through StartGame; a step toward the next stage
        // resumes as it was.
        const bool inStage =
            _status == Status::StartGame || _status == Status::Play || _status == Status::Pause;
        _resumeStatus = inStage ? Status::StartGame : _status;
        _panelAnswer = PanelAnswer::None;
    }
    _status = Status::GameOver;
    BannerAdManager::Instance(Runtime()).RequestBanner(BannerAdManager::Position::Bottom);
}

void GameManager::Continue() {
    if (!PanelWaiting()) return;
    // Recorded before anything else, so a second press finds the panel answered. The clock stays
    // stopped until Restart.
    _panelAnswer = PanelAnswer::Continue;
    BannerAdManager::Instance(Runtime()).DestroyBanner();
    // The video manager keeps the callback for the process and may run it again: it reaches
    // this controller through a handle, so it does nothing once the scene is gone.
    VideoAdsManager::Instance(Runtime()).ShowRewardedVideo([self = rt::Ref<GameManager>(this)] {
        if (GameManager* manager = self.Get()) manager->Restart();
    });
}

void GameManager::ReturnTitle() {
    if (!PanelWaiting()) return;
    _panelAnswer = PanelAnswer::ReturnTitle;
    BannerAdManager::Instance(Runtime()).DestroyBanner();
    SaveLeaving(_resumeStatus);
    Runtime().clock.SetTimeScale(1.0f);
    OwnerScene().RequestLoad("TitleScene");
}

void GameManager::Restart() {
    // Lets each answer restart play once: after a restart _players is above 0, and at the next
    // game over DestroyPlayer sets the answer back to None, so a repeated callback does nothing
    // until Continue is pressed again.
    if (_players > 0 || _panelAnswer != PanelAnswer::Continue) return;
    Runtime().clock.SetTimeScale(1.0f);
    _players = 3;
    ShowPlayerLefts();
    _continuePanel->SetActive(false);
    _status = _resumeStatus;
}

void GameManager::Pause() {
    // Game over has stopped the clock already and keeps its own state to resume.
    if (Paused() || _status == Status::GameOver || !_pausePanel) return;
    _pausedStatus = _status;
    _status = Status::Pause;
    Runtime().clock.SetTimeScale(0.0f);
    _pausePanel->SetActive(true);
    PlaySound(Runtime(), AudioManager::SoundEffect::Tap);
}

void GameManager::Resume() {
    if (!Paused()) return;
    // May differ from the state at the pause, as ClearStage can have put WaitNextStage there.
    _status = _pausedStatus;
    Runtime().clock.SetTimeScale(1.0f);
    _pausePanel->SetActive(false);
    PlaySound(Runtime(), AudioManager::SoundEffect::Tap);
}

void GameManager::QuitToTitle() {
    if (!Paused()) return;
    SaveLeaving(_pausedStatus);
    Runtime().clock.SetTimeScale(1.0f);
    OwnerScene().RequestLoad("TitleScene");
}

void GameManager::SaveLeaving(Status interrupted) {
    // _stage is already the running stage's number: leaving stage 3 in mid-play saves 2, leaving
    // after its boss fell saves 3.
    const bool bossFallen =
        interrupted == Status::WaitNextStage || interrupted == Status::NextStage;
    Save(bossFallen ? _stage : _stage - 1, _score, _highScore);
}

void GameManager::ShowFps() {
    rt::Label* label = _fpsText ? _fpsText->GetComponent<rt::Label>() : nullptr;
    if (label == nullptr) return;
    if (!OptionsManager::Instance(Runtime()).ShowFps()) {
        label->text.clear();
        // Emptied so that switching the display on again starts a fresh period.
        _fpsFrames = 0;
        _fpsSeconds = 0.0f;
        return;
    }
    // Real time: the frame rate is the machine's, whatever the game's clock does.
    ++_fpsFrames;
    _fpsSeconds += Runtime().clock.UnscaledDeltaTime();
    if (_fpsSeconds < FpsPeriod) return;
    // Divides by the time really gathered, which can overshoot FpsPeriod: 31 frames in 0.52
    // seconds give 60.
    label->text =
        std::to_string(std::lround(static_cast<float>(_fpsFrames) / _fpsSeconds)) + " FPS";
    _fpsFrames = 0;
    _fpsSeconds = 0.0f;
}

std::vector<std::string> GameManager::SceneProblems(const GameManager& manager,
                                                    const rt::Scene& scene) {
    std::vector<std::string> problems;
    for (const char* name : {"Player", "SkyManager"}) {
        if (scene.Find(name) == nullptr) {
            problems.push_back(std::string("the scene has no top-level object named \"") + name +
                               "\"");
        }
    }
    const auto count = [&problems](const std::vector<rt::TemplateRef>& list, std::size_t needed,
                                   const char* field) {
        if (list.size() >= needed) return;
        problems.push_back(std::string(field) + " holds " + std::to_string(list.size()) +
                           " templates; it needs at least " + std::to_string(needed));
    };
    count(manager._stageTemplates, StageCount, "_stageTemplates");
    count(manager._backTemplates, BackCount, "_backTemplates");
    // The displays are written without looking; a null one is the field's own problem.
    for (const auto& [label, field] : {std::pair{&manager._scoreText, "_scoreText"},
                                       {&manager._highScoreText, "_highScoreText"},
                                       {&manager._stageText, "_stageText"}}) {
        if (*label && (*label)->GetComponent<rt::Label>() == nullptr) {
            problems.push_back(std::string(field) + " names an object without a Label");
        }
    }
    return problems;
}

std::string GameManager::FormatScore(int value) {
    char text[16];
    // Pads to seven digits, 1234 becoming 0001234; a longer number is printed whole, and 16 bytes
    // hold any 32-bit int.
    std::snprintf(text, sizeof text, "%07d", value);
    return text;
}

rt::SceneObject& GameManager::PlaceClone(const rt::TemplateRef& source, rt::Vec3 position,
                                         rt::SceneObject& parent) {
    rt::SceneObject& clone = OwnerScene().Instantiate(*source.root);
    // Placed in the world first and handed to the parent after, so callers pass world positions.
    clone.SetPosition(position);
    clone.SetParent(&parent);
    return clone;
}

bool GameManager::PanelWaiting() const {
    // NextStage uses GameOver for the ending too, with lives left; the count tells the two apart.
    return _status == Status::GameOver && _players <= 0 && _panelAnswer == PanelAnswer::None;
}

void GameManager::SetText(const rt::ObjectRef& label, std::string text) {
    label->GetComponent<rt::Label>()->text = std::move(text);
}

}  // namespace game
