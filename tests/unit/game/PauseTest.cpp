// The pause menu of the shipped game scene: Escape, P or the pause button freeze the game
// behind it and the ship takes no input; resume runs the game on where it stood; quitting
// saves as the game-over panel's title button does, a fallen boss's stage counted cleared;
// no pause under the game-over panel. And the frame rate in the corner, when asked for.

#include <gtest/gtest.h>

#include "GameFixture.h"
#include "player/PlayerController.h"
#include "runtime/ui/Button.h"
#include "screens/OptionsManager.h"

namespace gametest {
namespace {

class PauseTest : public GameFixture {
protected:
    PauseTest() : GameFixture(Data::Shipped) {}

    void StartPlay(int stage = 1) {
        Load(1, stage);
        Run(6.5);
        ASSERT_EQ(Fields()["_status"], "Play");
    }
    /// A frame in which `key` goes down and up.
    void Tap(const char* key) {
        services.input.KeyDown(key);
        services.input.KeyUp(key);
        Frame();
    }
    void Click(const std::string& path) { Object(path).GetComponent<rt::Button>()->Click(); }
    bool MenuShown() const { return Object("Canvas/PausePanel").ActiveSelf(); }
    std::string Status() const { return Fields()["_status"]; }
    rt::SceneObject& Ship() const { return Object("Player"); }
};

TEST_F(PauseTest, EscapePOrThePauseButtonFreezeTheGameAndResumeRunsItOn) {
    StartPlay();
    for (const char* way : {"Escape", "P", "button"}) {
        SCOPED_TRACE(way);
        if (std::string(way) == "button") {
            Click("Canvas/PauseButton");
            Frame();
        } else {
            Tap(way);
        }
        EXPECT_TRUE(MenuShown());
        EXPECT_EQ(Status(), "Pause");
        EXPECT_EQ(Fields()["_pausedStatus"], "Play");
        EXPECT_EQ(services.clock.TimeScale(), 0.0f);

        // Behind the menu the keys steer and fire nothing.
        const rt::Vec3 ship = Ship().Position();
        services.input.KeyDown("Right");
        services.input.KeyDown("Z");
        Run(0.5);
        services.input.KeyUp("Right");
        services.input.KeyUp("Z");
        EXPECT_EQ(Ship().Position(), ship);
        EXPECT_TRUE(Clones("Shot").empty());

        Tap("Escape");
        EXPECT_FALSE(MenuShown());
        EXPECT_EQ(Status(), "Play");
        EXPECT_EQ(services.clock.TimeScale(), 1.0f);
    }
    // The pad's Start and B work it as well.
    services.input.SetPadButton(rt::PadButton::Start, true);
    Frame();
    services.input.SetPadButton(rt::PadButton::Start, false);
    EXPECT_TRUE(MenuShown());
    services.input.SetPadButton(rt::PadButton::B, true);
    Frame();
    EXPECT_FALSE(MenuShown());
}

TEST_F(PauseTest, TheGameOverPanelCannotBePausedOver) {
    StartPlay();
    for (int i = 0; i < 3; ++i) manager->DestroyPlayer();
    Tap("Escape");
    Tap("P");
    Click("Canvas/PauseButton");
    Frame();
    EXPECT_FALSE(MenuShown());
    EXPECT_EQ(Status(), "GameOver");
    EXPECT_TRUE(Object("Canvas/ContinuePanel").ActiveSelf());
}

TEST_F(PauseTest, QuittingSavesTheRecordsAndAFallenBossesStageCountsCleared) {
    struct Case {
        const char* name;
        bool bossFallen;
        int clearStage;
    };
    for (const Case c : {Case{"in play", false, 2}, Case{"after the boss", true, 3}}) {
        SCOPED_TRACE(c.name);
        StoreRecord("ClearStageNormal", 2);
        StartPlay(3);
        manager->AddScore(900);
        if (c.bossFallen) manager->ClearStage();
        Tap("Escape");
        ASSERT_TRUE(MenuShown());
        Click("Canvas/PausePanel/QuitButton");
        EXPECT_EQ(scene.PendingLoad(), "TitleScene");
        EXPECT_EQ(services.clock.TimeScale(), 1.0f);
        EXPECT_EQ(records->GetInt("HighScoreNormal", 0), 900);
        EXPECT_EQ(records->GetInt("ClearStageNormal", 1), c.clearStage);
        scene.ClearPendingLoad();
    }
}

TEST_F(PauseTest, AStageClearedBehindTheMenuLeadsOnOnceResumed) {
    StartPlay();
    Tap("Escape");
    manager->ClearStage();
    EXPECT_EQ(Status(), "Pause");
    Tap("Escape");
    EXPECT_EQ(Status(), "WaitNextStage");
}

TEST_F(PauseTest, TheFrameRateShowsOnlyWhenTheOptionsAskForIt) {
    StartPlay();
    EXPECT_EQ(Text("Canvas/Fps"), "");
    game::OptionsManager::Instance(services).SetShowFps(true);
    Run(0.5, 1.0 / 50.0);
    Frame(1.0 / 50.0);
    EXPECT_EQ(Text("Canvas/Fps"), "50 FPS");
    game::OptionsManager::Instance(services).SetShowFps(false);
    Frame();
    EXPECT_EQ(Text("Canvas/Fps"), "");
}

}  // namespace
}  // namespace gametest
