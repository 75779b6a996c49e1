// Lives and the game-over panel: the freeze one second after the last hit, the bottom
// banner, the continue through the rewarded video, the return to the title with its save,
// the continue that still starts the next stage after a cleared one, and the panel's single
// answer to repeated presses.

#include <gmock/gmock.h>

#include "ItemsFixture.h"
#include "runtime/ui/Button.h"

namespace gametest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes the ship's lives and presses the game-over panel's buttons, then checks the status, lives,
// time scale, advert events and pending scene load. HitShip goes through the ship, whose own wait
// ends in the loss, while direct DestroyPlayer calls take a life at once. The last life stops the
// clock, and from then on only what runs on real time, such as the video, moves. Steps of 1/16 s
// add up exactly, so the waits can be counted in frames.
constexpr double kStep = 1.0 / 16.0;

class GameOverTest : public ItemsFixture {
protected:
    using ItemsFixture::ItemsFixture;

    // Runs through the entry and the five-second announcement into play. A failed ASSERT ends only
    // this helper, not the test that called it.
    void StartPlay(int stage = 1) {
        LoadItems(1, stage);
        Run(6.5, kStep);
        ASSERT_EQ(Fields()["_status"], "Play");
    }
    /// The three lives taken as the ship's waits after its hits end.
    void LoseLastLife() {
        for (int i = 0; i < 3; ++i) manager->DestroyPlayer();
        // Drops the panel's banner request, so that the next look at the events begins with the
        // answer to a press.
        TakeAdEvents();
    }
    // Clicks at once, without a frame, on the panel of the test scene; the shipped scene has its
    // panel under another path.
    void Press(const std::string& button) {
        Object("Canvas/Continue/" + button).GetComponent<rt::Button>()->Click();
    }
    bool PanelShown() const { return Object("Canvas/Continue").ActiveSelf(); }
    float TimeScale() const { return services.clock.TimeScale(); }
    // One flag for each icon, hidden ones included. The icons show the lives in reserve: three
    // lives light both, and each loss puts out the last one still lit.
    std::vector<bool> Icons() const {
        std::vector<bool> shown;
        for (rt::SceneObject* icon : Clones("Icon")) shown.push_back(icon->ActiveSelf());
        return shown;
    }
};

TEST_F(GameOverTest, TheLastLifeFreezesTheGameBehindThePanelOneSecondAfterTheHit) {
    StartPlay();
    manager->DestroyPlayer();
    EXPECT_THAT(Icons(), ElementsAre(true, false));
    manager->DestroyPlayer();
    EXPECT_THAT(Icons(), ElementsAre(false, false));
    // The third life goes through the ship, which reports it after a second: 15 frames are 0.9375
    // s, and the sixteenth brings the panel.
    HitShip();
    for (int i = 0; i < 15; ++i) Frame(kStep);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_THAT(TakeAdEvents(), IsEmpty());
    Frame(kStep);
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    EXPECT_EQ(Fields()["_status"], "GameOver");
    EXPECT_EQ(Fields()["_players"], 0);
    EXPECT_THAT(TakeAdEvents(), ElementsAre("banner request Bottom"));
    const rt::Vec3 waiting = Ship().Position();
    // Two seconds of frames at time scale zero: the ship stays in InitAutoPlay below the field and
    // does not begin its entry.
    for (int i = 0; i < 32; ++i) Frame(kStep);
    EXPECT_EQ(ShipStatus(), "InitAutoPlay");
    EXPECT_EQ(Ship().Position(), waiting);
    EXPECT_EQ(waiting.y, -8.0f);
}

TEST_F(GameOverTest, ContinueWithNoVideoReadyRestartsAtOnceWithThreeLives) {
    StartPlay();
    manager->AddScore(700);
    manager->DestroyPlayer();
    manager->DestroyPlayer();
    HitShip();
    for (int i = 0; i < 16; ++i) Frame(kStep);
    ASSERT_EQ(Fields()["_players"], 0);
    Press("ContinueButton");
    EXPECT_THAT(TakeAdEvents(), Contains("banner destroy"));
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(Fields()["_players"], 3);
    EXPECT_THAT(Icons(), ElementsAre(true, true));
    EXPECT_EQ(Fields()["_status"], "StartGame");
    // A continue gives back the lives but keeps the score.
    EXPECT_EQ(Fields()["_score"], 700);
    TakeSounds();
    Frame(kStep);
    EXPECT_EQ(ShipStatus(), "AutoPlay");
    EXPECT_THAT(TakeSounds(), Contains("Go"));
    Run(5.0, kStep);
    EXPECT_EQ(Fields()["_status"], "Play");
    EXPECT_FALSE(Object("Canvas/Stage").ActiveSelf());
}

TEST_F(GameOverTest, AReadyVideoHoldsThePanelUntilItEndsAndRestartsOnce) {
    StartPlay();
    // The house video is ready one second after the manager is made, and the 24 frames below give
    // it 1.5 s.
    game::VideoAdsManager::Instance(services);
    for (int i = 0; i < 24; ++i) Frame(kStep);  // the house video becomes ready
    LoseLastLife();
    Press("ContinueButton");
    // Only the first press counts. This one and the title button add no advert event, and no title
    // load is pending once the video has ended.
    Press("ContinueButton");
    Press("TitleButton");
    EXPECT_THAT(TakeAdEvents(), ElementsAre("banner destroy", "video show"));
    EXPECT_TRUE(PanelShown());
    EXPECT_EQ(TimeScale(), 0.0f);
    // 56 frames are 3.5 s; they carry the video to its end although the time scale is zero.
    for (int i = 0; i < 56; ++i) Frame(kStep);  // the three-second video
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Fields()["_players"], 3);
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(scene.PendingLoad(), "");

    // A late second finish of the same video gives nothing more.
    manager->DestroyPlayer();
    game::VideoAdsManager::Instance(services).OnVideoAdsDidFinish("rewardedVideo",
                                                                  rt::ShowResult::Finished);
    // The loss took three lives to two, so a second reward would show here as three.
    EXPECT_EQ(Fields()["_players"], 2);
}

TEST_F(GameOverTest, ReturnToTitleSavesTheStageInPlayAsNotClearedAndRestoresTheClock) {
    StartPlay();
    manager->ClearStage();
    // Just over the three-second wait, so that stage 2 is the one in play when the lives run out.
    Run(3.2, kStep);
    ASSERT_EQ(Fields()["_stage"], 2);
    manager->AddScore(500);
    LoseLastLife();
    Press("TitleButton");
    // The first press settles the panel's answer: the continue after it restores no lives and
    // starts no video.
    Press("TitleButton");
    Press("ContinueButton");
    EXPECT_THAT(TakeAdEvents(), ElementsAre("banner destroy"));
    EXPECT_EQ(TimeScale(), 1.0f);
    EXPECT_EQ(scene.PendingLoad(), "TitleScene");
    EXPECT_EQ(records->GetInt("HighScoreNormal", 0), 500);
    // Stage 1 was cleared and stage 2 only begun, so the record stands at 1.
    EXPECT_EQ(records->GetInt("ClearStageNormal", 1), 1);
    EXPECT_EQ(Fields()["_players"], 0);
    EXPECT_TRUE(PanelShown());
}

TEST_F(GameOverTest, AContinueAfterAClearedStageStillStartsTheNextStage) {
    // The last life lost during the wait after the boss, and the boss gone behind the panel.
    for (bool clearedFirst : {true, false}) {
        SCOPED_TRACE(clearedFirst);
        scene.Clear();
        StartPlay();
        if (clearedFirst) {
            manager->ClearStage();
            // One second stays inside the three-second wait, so the last life goes before stage 2
            // can start.
            Run(1.0, kStep);
        }
        LoseLastLife();
        // The clear comes when the status is already GameOver and leaves it so, yet the continue
        // must still lead on to stage 2.
        if (!clearedFirst) manager->ClearStage();
        EXPECT_EQ(Fields()["_status"], "GameOver");
        Press("ContinueButton");
        // Through the video when the house service has one ready by now.
        for (int i = 0; i < 112; ++i) Frame(kStep);
        // The 112 frames are 7 s, room for a three-second video and then the wait of just over
        // three seconds.
        EXPECT_EQ(Fields()["_stage"], 2);
        EXPECT_EQ(Text("Canvas/Stage"), "STAGE 2");
        EXPECT_EQ(Clones("Stage2").size(), 1u);
    }
}

// Runs over the shipped data, where the panel is Canvas/ContinuePanel, so the test reaches its
// buttons by full path and not through Press.
class ShippedGameOverTest : public GameOverTest {
protected:
    ShippedGameOverTest() : GameOverTest(Data::Shipped) {}
};

TEST_F(ShippedGameOverTest, TheShippedSceneDropsItsItemsAndItsPanelButtonsAnswer) {
    Load();
    Frame();
    // Ten ground explosions make one drop, and a ship without items gets the booster first.
    DestroyTurrets(10);
    ASSERT_EQ(Drifting().size(), 1u);
    EXPECT_EQ(Drifting()[0]->Name(), "ItemBooster(Clone)");
    EXPECT_NE(Drifting()[0]->GetBehaviour<game::ItemController>(), nullptr);
    for (int i = 0; i < 3; ++i) manager->DestroyPlayer();
    ASSERT_TRUE(Object("Canvas/ContinuePanel").ActiveSelf());
    Object("Canvas/ContinuePanel/ContinueButton").GetComponent<rt::Button>()->Click();
    EXPECT_FALSE(Object("Canvas/ContinuePanel").ActiveSelf());
    // The continue gave three lives back, so three more losses bring the panel up again for its
    // other button.
    for (int i = 0; i < 3; ++i) manager->DestroyPlayer();
    Object("Canvas/ContinuePanel/TitleButton").GetComponent<rt::Button>()->Click();
    EXPECT_EQ(scene.PendingLoad(), "TitleScene");
}

}  // namespace
}  // namespace gametest
