#pragma once

// The controller of the game scene. Its Tick walks the stage sequence one status per frame:
// Init places the ship, NextStage clones a stage with its background and saves the records,
// StartGame holds the announcement for five seconds, Play runs until the boss calls
// ClearStage, WaitNextStage waits three seconds, and after the eighth stage the scene fades
// out to the ending. Around that it is the service point every other behaviour of the scene
// reaches through Instance(): the playfield borders, the score with its two displays and the
// records, the lives icons, the explosions with their sounds, and the item drops of every
// tenth ground explosion.
//
// Losing the last life freezes the clock behind the game-over panel, which takes exactly one
// answer: continue (through the rewarded video, then three lives) or the title. A continue
// resumes what the game over interrupted: play goes on through the StartGame wait, while a
// wait for the next stage, even one whose boss fell behind the panel, leads on to that stage.
//
// The player may pause at any time but under the game-over panel and in the last stage's
// fade: the clock freezes behind the pause menu, which resumes the game where it stood or
// quits to the title, saving the records as the game-over panel's title button does. Both
// ways to the title count a stage whose boss has fallen as cleared. With the options on
// show, the controller also keeps the frame rate in its corner.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/Services.h"
#include "screens/FadePanelController.h"

namespace game {

/// Runs one game through its stages and keeps its score, lives and records.
class GameManager final : public rt::GameBehaviour {
public:
    enum class Status { Init, WaitNextStage, NextStage, StartGame, Play, Pause, GameOver };
    /// The button the game-over panel has taken, if any.
    enum class PanelAnswer { None, Continue, ReturnTitle };

    static constexpr float BorderX = 7.0f;
    static constexpr float BorderY = 7.5f;

    static constexpr const char* RecordKeyHighScoreEasy = "HighScoreEasy";
    static constexpr const char* RecordKeyHighScoreNormal = "HighScoreNormal";
    static constexpr const char* RecordKeyHighScoreHard = "HighScoreHard";
    static constexpr const char* RecordKeyClearStageEasy = "ClearStageEasy";
    static constexpr const char* RecordKeyClearStageNormal = "ClearStageNormal";
    static constexpr const char* RecordKeyClearStageHard = "ClearStageHard";
    /// The keys above by difficulty, in the order of `SelectManager::Difficulty`.
    static constexpr std::array<const char*, 3> RecordKeyHighScores = {
        RecordKeyHighScoreEasy, RecordKeyHighScoreNormal, RecordKeyHighScoreHard};
    static constexpr std::array<const char*, 3> RecordKeyClearStages = {
        RecordKeyClearStageEasy, RecordKeyClearStageNormal, RecordKeyClearStageHard};

    /// The controller whose Init ran last in the world of `runtime`; null once its scene is
    /// gone.
    static GameManager* Instance(rt::Services& runtime) {
        return runtime.instances.Get<rt::Ref<GameManager>>().Get();
    }

    /// The ship (the scene object named "Player").
    rt::SceneObject* Player() const { return _player.Get(); }
    /// The sky layer (the scene object named "SkyManager"), where airborne objects live.
    rt::SceneObject* SkyManager() const { return _skyManager.Get(); }

    void Init() override;
    void Begin() override;
    void Tick() override;
    void VisitFields(rt::FieldVisitor& v) override;

    /// Removes `gameObject` at the end of the frame when `position` lies outside the
    /// playfield; a position exactly on a border stays, and z is not looked at.
    void CheckLocalBorder(rt::Vec3 position, rt::SceneObject& gameObject);
    /// The stage's boss is gone: wait, then start the next stage.
    void ClearStage();

    void WaitNextStage();
    /// Starts the stage at index `_stage`, or after the eighth fades out to the ending.
    void NextStage();
    void StartGame();

    /// Adds points and shows the score and the high score.
    void AddScore(int score);
    /// Writes the records of the selected difficulty: the high score when `score` holds it,
    /// the clear stage when `stage` raises it, then flushes; writes nothing otherwise.
    void Save(int stage, int score, int highScore);
    /// Shows one icon per spare life and hides the rest.
    void ShowPlayerLefts();

    /// Clones the explosion at a world position under `parent` and plays its sound.
    void InstantiateExplosion(rt::Vec3 position, rt::SceneObject& parent);
    /// Clones the ground explosion at a world position under `parent` and plays its sound.
    void InstantiateGroundExplosion(rt::Vec3 position, rt::SceneObject& parent);

    /// Drops items at a world position by what the ship holds, what drifts on the playfield
    /// and the selected difficulty: a booster, else rapid fire, else a pair of pods.
    void InstantiateItem(rt::Vec3 position);

    /// Takes one life; with none left freezes the clock behind the game-over panel and asks
    /// for a banner at the bottom.
    void DestroyPlayer();
    /// The panel's continue: removes the banner and restarts after the rewarded video (at
    /// once when none can be shown). Only the first press of a game over counts.
    void Continue();
    /// The panel's title button: removes the banner, saves with the stage in play not cleared
    /// and loads the title at once. Only the first press of a game over counts.
    void ReturnTitle();
    /// Three fresh lives, the clock running again and the panel hidden; play resumes where it
    /// stopped, or the next stage starts when the last life was lost waiting for it.
    void Restart();

    /// The pause button: freezes the clock behind the pause menu. Ignored while paused,
    /// under the game-over panel and in the fade after the last stage.
    void Pause();
    /// The pause menu's resume: hides the menu and runs the game on from where it stopped.
    void Resume();
    /// The pause menu's way to the title: saves the records, restores the clock and loads
    /// the title at once; ignored unless paused.
    void QuitToTitle();
    /// The pause menu is up.
    bool Paused() const { return _status == Status::Pause; }

    /// What the scene lacks for this controller to run: the ship and the sky layer by name,
    /// eight stage templates and two backgrounds. The loader refuses such a scene.
    static std::vector<std::string> SceneProblems(const GameManager& manager,
                                                  const rt::Scene& scene);

    /// A score as the displays show it: seven digits at least, more in full.
    static std::string FormatScore(int value);

private:
    static constexpr float FadeSpeed = 1.0f;
    static constexpr std::size_t StageCount = 8;
    static constexpr std::size_t BackCount = 2;

    /// Clones `source` at a world position and hangs it under `parent`, keeping that place;
    /// returns the clone.
    rt::SceneObject& PlaceClone(const rt::TemplateRef& source, rt::Vec3 position,
                                rt::SceneObject& parent);
    void SetText(const rt::ObjectRef& label, std::string text);
    /// The last life is gone and the panel is waiting for its answer.
    bool PanelWaiting() const;
    /// Saves as the game leaves for the title from `interrupted`: the stage in play has
    /// not been cleared, unless its boss has fallen and the next stage was yet to come.
    void SaveLeaving(Status interrupted);
    /// Shows the frame rate of the last half second while the options ask for it.
    void ShowFps();

    Status _status = Status::Init;
    int _stage = 0;
    std::vector<rt::TemplateRef> _stageTemplates;
    std::vector<rt::TemplateRef> _backTemplates;
    rt::TemplateRef _itemBoosterTemplate;
    rt::TemplateRef _itemRapidFireTemplate;
    rt::TemplateRef _itemSlantShotTemplate;
    rt::TemplateRef _playerLeftTemplate;
    rt::TemplateRef _explosionTemplate;
    rt::TemplateRef _groundExplosionTemplate;
    rt::ObjectRef _scoreText;
    rt::ObjectRef _highScoreText;
    rt::ObjectRef _stageText;
    rt::ObjectRef _fpsText;
    rt::ObjectRef _continuePanel;
    rt::ObjectRef _pausePanel;
    rt::Ref<FadePanelController> _fadePanel;
    rt::ObjectRef _player;
    rt::ObjectRef _skyManager;
    int _players = 3;
    std::vector<rt::ObjectRef> _playerLefts;
    int _score = 0;
    int _highScore = 0;
    int _groundEnemyDestroyCount = 0;
    float _delta = 0.0f;
    // What a continue resumes: the announcement's wait for play, or the step toward the next
    // stage that the game over interrupted, so that a cleared stage still leads on.
    Status _resumeStatus = Status::StartGame;
    // The game-over panel takes one answer: a second press, the other button pressed in the
    // same frames, or a video's late second finish changes nothing.
    PanelAnswer _panelAnswer = PanelAnswer::None;
    // What the pause menu interrupted, and resumes.
    Status _pausedStatus = Status::Play;
    // The frames and the real seconds counted toward the next frame rate shown.
    int _fpsFrames = 0;
    float _fpsSeconds = 0.0f;
};

std::span<const char* const> EnumNames(GameManager::Status);
std::span<const char* const> EnumNames(GameManager::PanelAnswer);

}  // namespace game
