/*
 * Drives the shipped select scene through its own buttons and checks what the player sees and what
 * is kept in the services. A test writes its records before the screen opens, taps positions taken
 * from the layout, then compares label texts, caption and stage colours, the two pod icons and the
 * logged events. The taps run frames, so any check follows the frame that handled the press.
 * Timing matters as well: buttons are ignored while a fade runs, so most tests first wait out the
 * fade-in with OpenScreen. TakeEvents empties the log, so each comparison covers just what
 * happened since the previous call.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ShippedScreenFixture.h"
#include "game/GameManager.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Label.h"
#include "screens/SelectManager.h"

namespace screenstest {
namespace {

using Difficulty = game::SelectManager::Difficulty;

constexpr rt::Color Highlight{233.0f / 255, 216.0f / 255, 161.0f / 255, 1.0f};
constexpr rt::Color Open{106.0f / 255, 90.0f / 255, 254.0f / 255, 1.0f};
constexpr rt::Color Locked{60.0f / 255, 54.0f / 255, 109.0f / 255, 1.0f};

// The shipped select scene, with the choice the process starts with. Buttons are pressed
// where a finger would press them, from the layout of the scene data.
class SelectManagerTest : public ShippedScreenFixture {
protected:
    // The three buttons stand 170 pixels apart in enum order, so a value of 1 gives x = 270.
    static rt::Vec2 OnDifficulty(Difficulty d) {
        return {100.0f + 170.0f * static_cast<float>(d), 360.0f};
    }
    // Stages count from 1 and fill two rows of four. Stage 6 gives (6 - 1) % 4 = 1 and (6 - 1) / 4
    // = 1, so the press lands at (210, 742).
    static rt::Vec2 OnStage(int stage) {
        return {90.0f + 120.0f * static_cast<float>((stage - 1) % 4),
                650.0f + 92.0f * static_cast<float>((stage - 1) / 4)};
    }
    static constexpr rt::Vec2 OnStart{270.0f, 860.0f};

    // Has to come before the scene begins where a test expects the screen to show the value.
    void Record(const char* key, int value) {
        services.records->SetInt(key, value);
        services.records->Save();
    }
    /// Loads the screen and waits out its fade-in.
    void OpenScreen() {
        Load("SelectScene");
        Run(1.1);
        // Drops what the opening logged, such as the start of the music, so that a test's first
        // TakeEvents holds its own presses alone.
        TakeEvents();
    }

    rt::Label& LabelAt(const std::string& path) {
        return *scene.FindPath(path)->GetComponent<rt::Label>();
    }
    std::string HighScore() { return LabelAt("Canvas/HighScore").text; }
    std::array<rt::Color, 3> Captions() {
        return {LabelAt("Canvas/EasyButton/Text").color, LabelAt("Canvas/NormalButton/Text").color,
                LabelAt("Canvas/HardButton/Text").color};
    }
    /// The stage labels' colours as letters: H highlighted, O open, L locked.
    std::string Stages() {
        std::string letters;
        for (int n = 1; n <= 8; ++n) {
            const rt::Color c = LabelAt("Canvas/Stage" + std::to_string(n) + "Button/Text").color;
            // A colour that matches none of the three becomes '?', so an unexpected colour fails
            // the string comparison at its own position instead of passing for a neighbour.
            letters += c == Highlight ? 'H' : c == Open ? 'O' : c == Locked ? 'L' : '?';
        }
        return letters;
    }
    std::string Pods() {
        std::string shown;
        shown += scene.FindPath("Canvas/ItemSlantShotFront")->ActiveSelf() ? "front" : "-";
        shown += scene.FindPath("Canvas/ItemSlantShotBack")->ActiveSelf() ? " back" : " -";
        return shown;
    }
};

TEST_F(SelectManagerTest, AnEmptyStoreShowsZerosNormalAndOnlyStageOneOpen) {
    OpenScreen();
    EXPECT_EQ(HighScore(), "0000000");
    EXPECT_EQ(Captions(), (std::array{Open, Highlight, Open}));
    // With nothing cleared stage 1 is still open, and as it is also the chosen stage it shows as
    // highlighted rather than open.
    EXPECT_EQ(Stages(), "HLLLLLLL");
    EXPECT_EQ(Pods(), "- back");
    for (Difficulty d : {Difficulty::Easy, Difficulty::Hard}) {
        Tap(OnDifficulty(d));
        EXPECT_EQ(HighScore(), "0000000");
        EXPECT_EQ(Stages(), "HLLLLLLL");
    }
}

TEST_F(SelectManagerTest, EachDifficultyShowsItsRecordsCaptionAndPods) {
    Record(game::GameManager::RecordKeyHighScoreEasy, 12345);
    Record(game::GameManager::RecordKeyHighScoreHard, 123456789);
    // A record of 3 opens stages 1 to 3. With stage 1 chosen that reads "HOOLLLLL"; a record of 8
    // leaves nothing locked.
    Record(game::GameManager::RecordKeyClearStageEasy, 3);
    Record(game::GameManager::RecordKeyClearStageHard, 8);
    OpenScreen();
    struct Case {
        Difficulty difficulty;
        std::string highScore;
        std::array<rt::Color, 3> captions;
        std::string stages, pods;
    };
    // Scores are padded to seven digits but not cut to them: 12345 becomes "0012345", while
    // 123456789 keeps all nine. Normal comes last because the screen starts on it, and pressing
    // the difficulty already chosen makes no sound, which would fail the event check.
    const Case cases[] = {
        {Difficulty::Easy, "0012345", {Highlight, Open, Open}, "HOOLLLLL", "front back"},
        {Difficulty::Hard, "123456789", {Open, Open, Highlight}, "HOOOOOOO", "- -"},
        {Difficulty::Normal, "0000000", {Open, Highlight, Open}, "HLLLLLLL", "- back"},
    };
    for (const Case& c : cases) {
        Tap(OnDifficulty(c.difficulty));
        EXPECT_EQ(TakeEvents(), Lines{"sound Select"});
        EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), c.difficulty);
        EXPECT_EQ(HighScore(), c.highScore);
        EXPECT_EQ(Captions(), c.captions);
        EXPECT_EQ(Stages(), c.stages);
        EXPECT_EQ(Pods(), c.pods);
    }
}

TEST_F(SelectManagerTest, SwitchingDifficultyGoesBackToStageOne) {
    Record(game::GameManager::RecordKeyClearStageEasy, 4);
    // Hard has stage 4 open too, so the return to stage 1 below comes from the switch itself and
    // not from stage 4 being locked there.
    Record(game::GameManager::RecordKeyClearStageHard, 6);
    OpenScreen();
    Tap(OnDifficulty(Difficulty::Easy));
    Tap(OnStage(4));
    EXPECT_EQ(TakeEvents(), (Lines{"sound Select", "sound Select"}));
    EXPECT_EQ(game::SelectManager::SelectedStage(services), 4);
    EXPECT_EQ(Stages(), "OOOHLLLL");
    Tap(OnDifficulty(Difficulty::Hard));
    EXPECT_EQ(game::SelectManager::SelectedStage(services), 1);
    EXPECT_EQ(Stages(), "HOOOOOLL");
}

TEST_F(SelectManagerTest, TheChosenDifficultyOrStageAndLockedStagesDoNothing) {
    // Makes stage 3 the first locked one, so the presses below cover both the lock's edge and the
    // last stage.
    Record(game::GameManager::RecordKeyClearStageNormal, 2);
    OpenScreen();
    // Choosing stage 2 moves the choice off its starting value, so a press on Normal that wrongly
    // reset the stage to 1 would show.
    Tap(OnStage(2));
    TakeEvents();
    for (const rt::Vec2 press :
         {OnDifficulty(Difficulty::Normal), OnStage(2), OnStage(3), OnStage(8)}) {
        Tap(press);
        EXPECT_EQ(TakeEvents(), Lines{}) << press.x << "," << press.y;
        EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), Difficulty::Normal);
        EXPECT_EQ(game::SelectManager::SelectedStage(services), 2);
        EXPECT_EQ(Stages(), "OHLLLLLL");
    }
}

TEST_F(SelectManagerTest, ButtonsDuringTheFadesDoNothing) {
    Record(game::GameManager::RecordKeyClearStageHard, 3);
    Load("SelectScene");
    Frame();
    // Three taps of two frames each take about a tenth of a second, which counts towards the fade
    // times below.
    const auto pressAll = [this] {
        Tap(OnDifficulty(Difficulty::Hard));
        Tap(OnStage(1));
        Tap(OnStart);
    };
    pressAll();
    // Together with the frame and the taps before it this reaches about 0.9 seconds after loading,
    // still inside the fade-in.
    Run(0.8);
    // The select music started with the screen; the buttons did nothing.
    EXPECT_EQ(TakeEvents(), Lines{"music play 0"});
    EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), Difficulty::Normal);
    EXPECT_EQ(scene.Name(), "SelectScene");

    // Brings the time since loading to about 1.2 seconds, when the fade-in is over and Start is
    // accepted.
    Run(0.3);
    Tap(OnStart);
    EXPECT_EQ(TakeEvents(), (Lines{"sound Tap", "music fadeOut"}));
    pressAll();
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), Difficulty::Normal);
    // The fade-out has now run for about 0.9 seconds, so the scene must still be the old one and
    // change within the next 0.2.
    Run(0.8);
    EXPECT_EQ(scene.Name(), "SelectScene");
    EXPECT_EQ(MusicAtSceneChange(0.2), "Stop") << "the music fell silent with the picture";
    EXPECT_EQ(scene.Name(), "GameScene");
}

TEST_F(SelectManagerTest, AStagePressedInTheScreensFirstFrameKnowsTheRecords) {
    // The first frame's buttons come before the screen's Begin.
    Record(game::GameManager::RecordKeyClearStageNormal, 3);
    // OpenScreen would not do here: once the first frame has run, the fade-in ignores presses.
    Load("SelectScene");
    // Stage 5 is locked and stage 3 is the last open one. Accepting 3 requires the record to be
    // known when the press is handled, although the screen has not begun yet.
    for (int stage : {5, 3}) world.Press("Canvas/Stage" + std::to_string(stage) + "Button");
    Frame();
    EXPECT_EQ(game::SelectManager::SelectedStage(services), 3);
    EXPECT_EQ(Stages(), "OOHLLLLL");
}

TEST_F(SelectManagerTest, BackOrEscapeFadesOutToTheTitleKeepingTheChoice) {
    Record(game::GameManager::RecordKeyClearStageHard, 3);
    OpenScreen();
    Tap(OnDifficulty(Difficulty::Hard));
    Tap(OnStage(3));
    TakeEvents();
    Tap({84.0f, 42.0f});  // BACK, top left
    EXPECT_EQ(TakeEvents(), (Lines{"sound Tap", "music fadeOut"}));
    Run(1.1);
    EXPECT_EQ(scene.Name(), "TitleScene");
    EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), Difficulty::Hard);
    EXPECT_EQ(game::SelectManager::SelectedStage(services), 3);

    // Escape presses the back button, once the fade-in has let go of the buttons.
    Load("SelectScene");
    // Lets the screen begin, so the first Escape falls within its fade-in.
    Frame();
    services.input.KeyDown("Escape");
    // The key is held over one frame so that the frame sees it down before it is released.
    Frame();
    services.input.KeyUp("Escape");
    Run(0.9);
    EXPECT_EQ(scene.Name(), "SelectScene");
    // About 1.2 seconds have now passed since loading, so the second Escape comes after the
    // fade-in and is taken.
    Run(0.3);
    services.input.KeyDown("Escape");
    Frame();
    services.input.KeyUp("Escape");
    Run(1.1);
    EXPECT_EQ(scene.Name(), "TitleScene");
}

TEST_F(SelectManagerTest, OpeningTheScreenAgainShowsTheLastChoice) {
    Record(game::GameManager::RecordKeyClearStageHard, 5);
    OpenScreen();
    Tap(OnDifficulty(Difficulty::Hard));
    Tap(OnStage(3));
    // Destroys the screen's objects, manager included. The choice survives because it is kept with
    // the services, which the static getters read without a manager.
    scene.Clear();
    OpenScreen();
    EXPECT_EQ(Captions(), (std::array{Open, Open, Highlight}));
    EXPECT_EQ(Stages(), "OOHOOLLL");
    EXPECT_EQ(Pods(), "- -");
}

TEST_F(SelectManagerTest, ADifficultyOutsideTheThreeIsIgnored) {
    OpenScreen();
    auto& manager = *scene.Find("SelectManager")->GetBehaviour<game::SelectManager>();
    // Calls the manager directly, since the three buttons cannot send such values; -1 and 3 lie
    // just outside the valid range of 0 to 2.
    for (int value : {-1, 3, 1000}) manager.SelectDifficulty(value);
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(game::SelectManager::SelectedDifficulty(services), Difficulty::Normal);
}

TEST_F(SelectManagerTest, AStageLabelThatIsNotItsNumberIsRefused) {
    Load("SelectScene");
    const auto& manager = *scene.Find("SelectManager")->GetBehaviour<game::SelectManager>();
    EXPECT_EQ(game::SelectManager::ObjectProblems(manager), std::vector<std::string>{});
    // Covers a word, an empty text, a number with a trailing letter and a signed number. One label
    // is altered at a time, so exactly one problem is expected, and its index 2 is zero-based for
    // stage 3.
    for (const char* text : {"three", "", "3a", "-3"}) {
        LabelAt("Canvas/Stage3Button/Text").text = text;
        EXPECT_EQ(game::SelectManager::ObjectProblems(manager),
                  std::vector<std::string>{std::string("_textStages/2 reads \"") + text +
                                           "\"; a stage label's text must be its stage number"});
    }
}

}  // namespace
}  // namespace screenstest
