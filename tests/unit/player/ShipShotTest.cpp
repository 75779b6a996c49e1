// The ship's volleys and its shots: the firing timer counted in whole frames, the main shot
// at the nose and a slant shot from each carried pod, the flight of both kinds, and what a
// shot does to what it touches.

#include <gmock/gmock.h>

#include <cmath>
#include <vector>

#include "ShipFixture.h"
#include "bosses/BossController.h"
#include "bosses/BossShieldsController.h"
#include "enemies/EnemyController.h"
#include "player/ShotController.h"
#include "player/SlantShotController.h"

namespace gametest {
namespace {

using game::SlantShotController;
using Direction = SlantShotController::ShotDirection;

// The inherited constructor takes the data choice, so the class below runs these helpers on the
// shipped templates while this one keeps the small test ones.
class ShipShotTest : public ShipFixture {
protected:
    using ShipFixture::ShipFixture;

    // The frames, counted from the press, in which a volley was fired.
    std::vector<int> VolleyFrames(int frames) {
        // The finger is still down on return, so a second call needs a Release and a frame in
        // between to count as a new press. Sounds are drained after each frame, which ties a
        // "Shot" to the frame that fired it; other sounds of that frame are dropped.
        std::vector<int> volleys;
        Press();
        for (int i = 0; i < frames; ++i) {
            Step();
            for (const std::string& sound : TakeSounds()) {
                if (sound == "Shot") volleys.push_back(i);
            }
        }
        return volleys;
    }

    // The place is local to the sky layer, and the shot has not flown yet when this returns.
    rt::SceneObject& Shot(rt::Vec3 local = {0.0f, 0.0f, 0.0f}) { return Spawn("ShipShot", local); }
    std::vector<rt::SceneObject*> Sparks() const { return Clones("ShipShotExplosion"); }
};

TEST_F(ShipShotTest, VolleysComeEveryEighthFrameOrEveryFifthWithRapidFireAndAPressFiresAtOnce) {
    EnterPlay();
    // An interval of 0.125 s is 7.5 frames of 1/60 s, so a volley waits for the eighth. The half
    // frame left over is dropped at each volley: carried along, it would give 0, 8, 15, 23
    // instead.
    EXPECT_EQ(VolleyFrames(25), (std::vector<int>{0, 8, 16, 24}));

    // Lifting the finger presets the timer: the next press fires in its first frame.
    Release();
    // The last volley came in frame 24, the final one counted above. Only two frames pass here,
    // far short of the interval, so a volley in frame 0 below can come only from the preset timer.
    Step();
    Step();
    Player().OnContact(Spawn("ShipRapidFire", {0.0f, 3.0f, 0.0f}));
    TakeSounds();
    EXPECT_EQ(VolleyFrames(16), (std::vector<int>{0, 5, 10, 15}));
}

TEST_F(ShipShotTest, TheMainShotLeavesTheNoseAndEachPodFiresTowardItsCorner) {
    EnterPlay();
    // One frame is one volley, fired before any pod is carried, which is why no slant shot may
    // exist yet.
    VolleyFrames(1);
    ASSERT_EQ(Clones("ShipShot").size(), 1u);
    EXPECT_TRUE(Clones("ShipSlantShot").empty());
    const rt::Vec3 ship = Ship().Position();
    const rt::SceneObject& main = *Clones("ShipShot")[0];
    EXPECT_EQ(main.Parent(), &Object("SkyManager"));
    EXPECT_FLOAT_EQ(main.Position().x, ship.x);
    // In the frame that fires it the shot has not moved, so it still stands exactly half a unit
    // above the ship.
    EXPECT_FLOAT_EQ(main.Position().y, ship.y + 0.5f);
    EXPECT_EQ(main.Position().z, 0.0f);

    CarryEverything();
    // Without this release the finger would still be held from the first volley, and the single
    // frame below would fall inside the running interval.
    Release();
    Step();
    VolleyFrames(1);
    // The first main shot is still in flight, so it is counted along with the new one.
    EXPECT_EQ(Clones("ShipShot").size(), 2u);
    const std::vector<rt::SceneObject*> slants = Clones("ShipSlantShot");
    ASSERT_EQ(slants.size(), 4u);
    for (const rt::SceneObject* slant : slants) {
        // Each slant shot is paired with its pod by direction, so the test does not depend on the
        // order in which they are fired or carried.
        const Direction direction = slant->GetBehaviour<SlantShotController>()->shotDirection;
        const rt::SceneObject* pod = nullptr;
        for (const rt::SceneObject* child : Ship().Children()) {
            const auto* item = child->GetBehaviour<game::ItemSlantShotController>();
            // The booster is a child of the ship too and has no such behaviour, hence the null
            // test. The two directions are separate enum types, compared by number, so both enums
            // must keep their values in step.
            if (item != nullptr &&
                static_cast<int>(item->shotDirection) == static_cast<int>(direction)) {
                pod = child;
            }
        }
        ASSERT_NE(pod, nullptr);
        EXPECT_EQ(slant->Parent(), &Object("SkyManager"));
        EXPECT_EQ(slant->Position(), pod->Position());
    }
}

TEST_F(ShipShotTest, ShotsFlyAtTheirSpeedAlongTheirAngleAndLeaveAtTheBorders) {
    Frame();
    // Speed times one frame: 17.8125 / 60 = 0.296875 units.
    const float step = 17.8125f / 60.0f;
    rt::SceneObject& main = Shot();
    Frame();
    EXPECT_FLOAT_EQ(main.LocalPosition().y, step);
    EXPECT_FLOAT_EQ(main.LocalPosition().x, 0.0f);

    struct Case {
        Direction direction;
        float degrees;
        bool flipX;
        bool flipY;
    };
    // Angles run counter-clockwise from the right: at 135 degrees one frame moves the shot by
    // about (-0.21, 0.21). The unflipped sprite serves the front-left; right-hand shots flip in x
    // and back ones in y.
    for (const Case& c : {Case{Direction::FrontLeft, 135.0f, false, false},
                          Case{Direction::FrontRight, 45.0f, true, false},
                          Case{Direction::BackLeft, 225.0f, false, true},
                          Case{Direction::BackRight, 315.0f, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        rt::SceneObject& slant = Spawn("ShipSlantShot", {});
        // The direction has to be set before the shot's first frame, since the flips and the first
        // move are checked right after it.
        slant.GetBehaviour<SlantShotController>()->shotDirection = c.direction;
        Frame();
        EXPECT_EQ(slant.Sprite()->flipX, c.flipX);
        EXPECT_EQ(slant.Sprite()->flipY, c.flipY);
        const float theta = c.degrees * 3.14159265f / 180.0f;
        EXPECT_NEAR(slant.LocalPosition().x, std::cos(theta) * step, 1e-5f);
        EXPECT_NEAR(slant.LocalPosition().y, std::sin(theta) * step, 1e-5f);
    }

    // Tested on the place before the move: a shot still inside moves out and goes the
    // frame after.
    rt::ObjectRef high = &Shot({0.0f, 7.4f, 0.0f});
    // This one starts beyond the left border and is gone after one frame. The one above starts at
    // 7.4, is still inside when tested, moves to about 7.697 and is removed in the next frame.
    rt::ObjectRef side = &Spawn("ShipSlantShot", {-7.1f, 0.0f, 0.0f});
    Frame();
    EXPECT_TRUE(high);
    EXPECT_FALSE(side);
    Frame();
    EXPECT_FALSE(high);
}

TEST_F(ShipShotTest, AShotHitsEachTargetForOneAndSparksOnWhatSurvivesUnderItsParentOrTheCore) {
    Frame();
    rt::SceneObject& enemy = Spawn("TestEnemy", {1.0f, 2.0f, 0.0f});
    rt::SceneObject& turret = Spawn("GroundTestTurret", {-1.0f, 2.0f, 0.0f});
    rt::SceneObject& boss = Spawn("BossBaseBoss", {0.0f, 4.0f, 0.0f});
    // The obstacle gets a parent of its own; directly in the sky layer, its spark could not be
    // told from one placed there by default.
    rt::SceneObject& obstacleHolder = Spawn("ShipObstacle", {3.0f, 0.0f, 0.0f});
    rt::SceneObject& obstacle = Spawn("ShipObstacle", {});
    obstacle.SetParent(&obstacleHolder);
    Frame();
    // The shields are looked up by path beneath the boss's clone, whose name carries the "(Clone)"
    // suffix.
    rt::SceneObject& shields = Object("SkyManager/BossBaseBoss(Clone)/Shields");
    rt::SceneObject& rightShield = Object("SkyManager/BossBaseBoss(Clone)/Shields/Right");

    struct Case {
        const char* name;
        rt::SceneObject* target;
        rt::SceneObject* sparkParent;
    };
    for (const Case& c :
         {Case{"enemy", &enemy, &Object("SkyManager")},
          Case{"turret", &turret, &Object("SkyManager")}, Case{"shield", &rightShield, &shields},
          Case{"core", &boss, &boss}, Case{"obstacle", &obstacle, &obstacleHolder}}) {
        SCOPED_TRACE(c.name);
        rt::SceneObject& shot = Shot({0.5f, 1.0f, 0.0f});
        Frame();
        // Read after the flight frame and before the contact, because the spark has to appear
        // where the shot is at that moment.
        const rt::Vec3 at = shot.Position();
        rt::ObjectRef shotRef = &shot;
        shot.GetBehaviour<game::ShotController>()->OnContact(*c.target);
        const std::vector<rt::SceneObject*> sparks = Sparks();
        ASSERT_EQ(sparks.size(), 1u);
        EXPECT_EQ(sparks[0]->Parent(), c.sparkParent);
        EXPECT_EQ(sparks[0]->Position(), at);
        // The contact only marks the shot for removal. Running the removal step alone takes it out
        // without moving or timing anything else.
        scene.RemovalStep();
        EXPECT_FALSE(shotRef);
        // The spark is cleared so that the next target again finds exactly one.
        scene.Destroy(*sparks[0]);
        scene.RemovalStep();
    }
    // Each target took exactly the one point.
    EXPECT_EQ(rt::WriteFields(*enemy.GetBehaviour<game::EnemyController>())["_shield"], 2);
    // Still one point down although the shield was hit as well: a shield hit costs the core
    // nothing.
    EXPECT_EQ(rt::WriteFields(*boss.GetBehaviour<game::BossController>())["_life"], 2);
    // The shot touched the right shield, but the life is counted on the parent that holds the
    // shields.
    EXPECT_EQ(rt::WriteFields(*shields.GetBehaviour<game::BossShieldsController>())["life"], 2);
}

TEST_F(ShipShotTest, ADestroyingHitLeavesNoSparkAndASecondContactOfTheSameShotDoesNothing) {
    Frame();
    rt::SceneObject& enemy = Spawn("TestEnemy", {1.0f, 2.0f, 0.0f});
    rt::SceneObject& other = Spawn("TestEnemy", {1.0f, 2.0f, 0.0f});
    Frame();
    // Three points take the shield from 3 to 0 and leave the enemy in place, so the shot's own
    // point is the one that destroys it.
    for (int i = 0; i < 3; ++i) enemy.GetBehaviour<game::EnemyController>()->Hit(1);
    // No frame or removal step runs in this test from here on, so the reference stays valid for
    // the second contact although the shot is already spent.
    game::ShotController& shot = *Shot().GetBehaviour<game::ShotController>();
    shot.OnContact(enemy);
    EXPECT_TRUE(Sparks().empty());
    EXPECT_EQ(Clones("Explosion").size(), 1u);
    EXPECT_EQ(Score(), 100);

    // The same shot touching a second enemy in that frame is already spent.
    shot.OnContact(other);
    EXPECT_TRUE(Sparks().empty());
    // Still the full 3, so the spent shot took nothing from the second enemy.
    EXPECT_EQ(rt::WriteFields(*other.GetBehaviour<game::EnemyController>())["_shield"], 3);
}

TEST_F(ShipShotTest, ShotsFlyOnThroughItemsBulletsAndTheShip) {
    Frame();
    rt::SceneObject& shot = Shot();
    Frame();
    for (rt::SceneObject* other : {&Spawn("ShipBooster", {}), &Spawn("ShipRapidFire", {}),
                                   &Spawn("ShipPod", {}), &Spawn("TestBullet", {}), &Ship()}) {
        shot.GetBehaviour<game::ShotController>()->OnContact(*other);
    }
    EXPECT_FALSE(shot.IsBeingRemoved());
    EXPECT_TRUE(Sparks().empty());
    Frame();
    // Two full frames of flight, 0.59375 units: the five contacts neither stopped nor slowed it.
    EXPECT_FLOAT_EQ(shot.LocalPosition().y, 2.0f * 17.8125f / 60.0f);
}

// The game's own templates and scene: the ship fires the shipped shots, a pod's shot flies
// to its corner, a spark burns out by itself, and rapid fire shows on the ship's sprite.
class ShippedShipTest : public ShipShotTest {
protected:
    // Makes SetUp load the shipped scene instead of the miniature one.
    ShippedShipTest() : ShipShotTest(Data::Shipped) {}
};

TEST_F(ShippedShipTest, TheGamesShotsFireAndSparkAndRapidFireShowsOnTheShip) {
    EnterPlay();
    rt::SceneObject& pod = Spawn("ItemSlantShot", {0.0f, 3.0f, 0.0f});
    // Set before the contact, since the ship picks the slot by this direction.
    pod.GetBehaviour<game::ItemSlantShotController>()->shotDirection =
        game::ItemSlantShotController::ShotDirection::BackRight;
    Player().OnContact(pod);
    // The first frame fires; the second gives the new shots a frame of their own, in which the
    // slant sprite gets its flips. The next volley is not due yet, so there is one shot of each
    // kind.
    VolleyFrames(2);
    ASSERT_EQ(Clones("Shot").size(), 1u);
    ASSERT_EQ(Clones("SlantShot").size(), 1u);
    rt::SceneObject& shot = *Clones("Shot")[0];
    const rt::SceneObject& slant = *Clones("SlantShot")[0];
    EXPECT_EQ(shot.Sprite()->sprite.name, "game/shot");
    EXPECT_EQ(shot.Sprite()->sortingLayer, 4);
    EXPECT_EQ(slant.GetBehaviour<SlantShotController>()->shotDirection, Direction::BackRight);
    EXPECT_TRUE(slant.Sprite()->flipX && slant.Sprite()->flipY);

    // A bare object with nothing but a tag is enough, as the shot recognises an obstacle by its
    // tag.
    rt::SceneObject& rock = scene.CreateObject("Rock");
    rock.SetTag("Obstacle");
    shot.GetBehaviour<game::ShotController>()->OnContact(rock);
    rt::ObjectRef spark = Clones("ShotExplosion").at(0);
    // The limit of 120 frames, two seconds, makes a spark that never ends fail the test rather
    // than hang it.
    for (int frames = 0; spark && frames < 120; ++frames) Frame();
    EXPECT_FALSE(spark);

    Player().OnContact(Spawn("ItemRapidFire", {0.0f, 3.0f, 0.0f}));
    EXPECT_EQ(Ship().Sprite()->sprite.name, "game/ship_rapid");
    // The hit strips rapid fire, and the plain sprite has to come back with it.
    Player().OnContact(Spawn("Bullet", {}));
    EXPECT_EQ(Ship().Sprite()->sprite.name, "game/ship");
}

}  // namespace
}  // namespace gametest
