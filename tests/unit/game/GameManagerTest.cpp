// The stage sequence: the ship's entry, each stage cloned with its background and announced,
// the timed waits, the last stage's fade to the ending, and the playfield borders.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "runtime/scene/Scene.h"
#include "screens/FadePanelController.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;

// A frame time whose sums are exact in floats, so the limits are hit on the dot.
constexpr double kStep = 1.0 / 16.0;

// Steps the stage sequence frame by frame and reads the manager's state back by field name, beside
// the clones, canvas texts and sounds. The status runs from NextStage through StartGame and Play
// to WaitNextStage and round again, or to GameOver after the eighth stage. Load only sets the
// scene up: the first frame places the ship and the second starts the stage, so the announcement's
// time counts from the third.
class GameManagerTest : public GameFixture {};

TEST_F(GameManagerTest, PlacesTheShipOnTheFirstFrameAndAnnouncesStageOneOnTheSecond) {
    Load();
    EXPECT_EQ(game::GameManager::Instance(services), manager);
    Frame();
    EXPECT_EQ(Object("Player").Position(), (rt::Vec3{0.0f, -8.0f, 0.0f}));
    EXPECT_THAT(TakeSounds(), ElementsAre("Go"));
    EXPECT_TRUE(Clones("Stage1").empty());
    EXPECT_FALSE(Object("Canvas/Stage").ActiveSelf());
    EXPECT_EQ(Fields()["_status"], "NextStage");

    Frame();
    ASSERT_EQ(Clones("Stage1").size(), 1u);
    rt::SceneObject& stage = *Clones("Stage1")[0];
    EXPECT_EQ(stage.Parent(), nullptr);
    EXPECT_EQ(stage.Position(), (rt::Vec3{0.0f, 1.0f, 0.0f}));
    ASSERT_EQ(Clones("Back0").size(), 1u);
    EXPECT_EQ(Clones("Back0")[0]->Parent(), &stage);
    // A world position, although the background is a child of the stage: it lies two units below
    // the stage's y of 1.
    EXPECT_EQ(Clones("Back0")[0]->Position(), (rt::Vec3{0.0f, -1.0f, 0.0f}));
    EXPECT_TRUE(Object("Canvas/Stage").ActiveSelf());
    EXPECT_EQ(Text("Canvas/Stage"), "STAGE 1");
    EXPECT_EQ(Fields()["_stage"], 1);
    EXPECT_EQ(Fields()["_status"], "StartGame");
}

TEST_F(GameManagerTest, BeginFindsTheShipAndSkyAndFadesTheSceneIn) {
    Load();
    Frame();
    EXPECT_EQ(manager->Player(), &Object("Player"));
    EXPECT_EQ(manager->SkyManager(), &Object("SkyManager"));
    EXPECT_EQ(Fields()["_player"], "Player");
    EXPECT_EQ(Fields()["_skyManager"], "SkyManager");
    // Long enough for the fade-in to end, after which the panel reports that it waits.
    Run(1.1);
    EXPECT_TRUE(Object("Canvas/Fade").GetBehaviour<game::FadePanelController>()->IsWait());
}

TEST_F(GameManagerTest, TheAnnouncementStaysFiveSecondsThenPlayBegins) {
    Load();
    Frame(kStep);
    Frame(kStep);
    // 79 frames are 4.9375 s, one short of the limit. The frame that enters StartGame adds nothing
    // to the timer, or the sign would go a frame sooner.
    for (int i = 0; i < 79; ++i) Frame(kStep);
    EXPECT_TRUE(Object("Canvas/Stage").ActiveSelf());
    EXPECT_EQ(Fields()["_status"], "StartGame");
    Frame(kStep);  // exactly 5.0 s
    EXPECT_FALSE(Object("Canvas/Stage").ActiveSelf());
    EXPECT_EQ(Fields()["_status"], "Play");
    // The timer goes back to zero here, so the wait after a cleared stage starts from nothing.
    EXPECT_EQ(Fields()["_delta"], 0.0f);
}

TEST_F(GameManagerTest, AClearedStageWaitsMoreThanThreeSecondsBeforeTheNext) {
    Load();
    // Covers the two opening frames and the five-second announcement, with the rest spent in play.
    Run(6.0, kStep);
    ASSERT_EQ(Fields()["_status"], "Play");
    manager->ClearStage();
    EXPECT_EQ(Fields()["_status"], "WaitNextStage");
    for (int i = 0; i < 48; ++i) Frame(kStep);  // exactly 3.0 s: not yet
    EXPECT_EQ(Fields()["_status"], "WaitNextStage");
    // The 49th frame makes 3.0625 s. This wait must be exceeded, whereas the announcement ends on
    // reaching its five seconds.
    Frame(kStep);
    EXPECT_EQ(Fields()["_status"], "NextStage");
    // The frame that ends the wait only sets the status; the stage is cloned in the frame after
    // it.
    EXPECT_TRUE(Clones("Stage2").empty());
    Frame(kStep);
    EXPECT_EQ(Clones("Stage2").size(), 1u);
    EXPECT_EQ(Text("Canvas/Stage"), "STAGE 2");
    EXPECT_TRUE(Object("Canvas/Stage").ActiveSelf());
}

TEST_F(GameManagerTest, AStageClearedDuringTheAnnouncementKeepsTheTimeAlreadyCounted) {
    Load();
    Frame(kStep);
    Frame(kStep);
    for (int i = 0; i < 32; ++i) Frame(kStep);  // 2.0 s of StartGame
    // Changes the status but not the timer, so 17 more frames end the wait where a fresh timer
    // would need 49.
    manager->ClearStage();
    for (int i = 0; i < 16; ++i) Frame(kStep);  // 2.0 + 1.0 = 3.0: not more than 3
    EXPECT_EQ(Fields()["_status"], "WaitNextStage");
    Frame(kStep);
    EXPECT_EQ(Fields()["_status"], "NextStage");
}

TEST_F(GameManagerTest, TimersStandStillWhileTheClockIsStopped) {
    Load();
    Frame();
    Frame();
    // Frames go on with a time scale of zero, but the timers add up scaled time and so gain
    // nothing in ten seconds.
    services.clock.SetTimeScale(0.0f);
    Run(10.0);
    EXPECT_EQ(Fields()["_status"], "StartGame");
    EXPECT_EQ(Fields()["_delta"], 0.0f);
    manager->ClearStage();
    Run(10.0);
    EXPECT_EQ(Fields()["_status"], "WaitNextStage");
    services.clock.SetTimeScale(1.0f);
    // Past the three seconds, with enough left over for the further frame that clones the stage.
    Run(3.1);
    EXPECT_EQ(Clones("Stage2").size(), 1u);
}

TEST_F(GameManagerTest, EachStageClonesItsOwnTemplateAndTheBackgroundOfItsGroup) {
    const struct {
        int stage;
        const char* back;
    } cases[] = {{1, "Back0"}, {4, "Back0"}, {5, "Back1"}, {8, "Back1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stage);
        // Each pass needs a fresh scene: a Back0 left from stage 1 would make two of them at stage
        // 4.
        Load(1, c.stage);
        Frame();
        Frame();
        const std::string stage = "Stage" + std::to_string(c.stage);
        ASSERT_EQ(Clones(stage).size(), 1u);
        ASSERT_EQ(Clones(c.back).size(), 1u);
        EXPECT_EQ(Clones(c.back)[0]->Parent(), Clones(stage)[0]);
        EXPECT_EQ(Text("Canvas/Stage"), "STAGE " + std::to_string(c.stage));
    }
}

TEST_F(GameManagerTest, ClearingTheEighthStageFadesOutToTheEnding) {
    Load(1, 8);
    EXPECT_EQ(Fields()["_stage"], 0);  // Begin has not run yet
    Frame();
    // The field counts the stages already started: 7 before the eighth begins, 8 once it has.
    EXPECT_EQ(Fields()["_stage"], 7);
    Frame();
    EXPECT_EQ(Text("Canvas/Stage"), "STAGE 8");
    Run(6.0);
    manager->ClearStage();
    while (Fields()["_status"] == "WaitNextStage") Frame();
    EXPECT_EQ(Fields()["_status"], "NextStage");
    Frame();
    EXPECT_EQ(Fields()["_status"], "GameOver");
    // After the eighth stage the NextStage frame neither raises the count nor clones anything; it
    // goes to GameOver and starts the fade.
    EXPECT_EQ(Fields()["_stage"], 8);
    EXPECT_EQ(Clones("Stage8").size(), 1u);
    // The ending loads only when the fade-out is over: the game is still there after 0.9 s and
    // gone by 1.1 s.
    Run(0.9);
    EXPECT_EQ(scene.Name(), "Game");
    Run(0.2);
    EXPECT_EQ(scene.Name(), "EndingScene");
}

TEST_F(GameManagerTest, TheBorderTestKeepsWhatLiesOnTheBorder) {
    // The limits belong to the playfield and are not symmetric: x runs from -7 to 7 and y from -8
    // to 7.5. z takes no part, as the case at z 99 shows.
    const struct {
        rt::Vec3 position;
        bool stays;
    } cases[] = {
        {{7.0f, 0.0f, 0.0f}, true},     {{-7.0f, 0.0f, 0.0f}, true},
        {{0.0f, 7.5f, 0.0f}, true},     {{0.0f, -8.0f, 0.0f}, true},
        {{7.0f, -8.0f, 99.0f}, true},   {{7.001f, 0.0f, 0.0f}, false},
        {{-7.001f, 0.0f, 0.0f}, false}, {{0.0f, 7.501f, 0.0f}, false},
        {{0.0f, -8.001f, 0.0f}, false}, {{-9.0f, 9.0f, 0.0f}, false},
    };
    Load();
    Frame();
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position.x << ", " << c.position.y);
        rt::ObjectRef probe = &scene.CreateObject("Probe");
        // The position is judged apart from the object: the probe is never moved, and only the
        // value passed decides whether it is removed.
        manager->CheckLocalBorder(c.position, *probe);
        EXPECT_TRUE(probe);  // the removal waits for the end of the frame
        scene.RemovalStep();
        EXPECT_EQ(static_cast<bool>(probe), c.stays);
        if (probe) scene.Destroy(*probe);
        scene.RemovalStep();
    }
}

}  // namespace
}  // namespace gametest
