// The four boss weapons in the miniature game scene: the falling laser and its own border
// test, the wave cannon segment that falls below a moving boss, the plasma piece that fades
// where it was laid, the ring laser that gathers speed, and all of them frozen at a clock
// scale of 0.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bosses/PlasmaCannonController.h"
#include "bosses/RingLaserController.h"
#include "enemies/BulletCannonManager.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

// A power of two, so that moves and fades add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float StepF = 1.0f / 64.0f;

class BossWeaponTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame(Step);
    }

    // A stand-in for a boss: a plain object in the sky layer that segments hang under.
    rt::SceneObject& Boss(rt::Vec3 localPosition) {
        rt::SceneObject& boss = scene.CreateObject("Boss", &Object("SkyManager"));
        boss.SetLocalPosition(localPosition);
        return boss;
    }

    rt::SceneObject& Segment(rt::SceneObject& boss, rt::Vec3 localPosition) {
        rt::SceneObject& segment = scene.Instantiate(world.Template("WeaponWaveCannon"), &boss);
        segment.SetLocalPosition(localPosition);
        return segment;
    }
};

TEST_F(BossWeaponTest, ALaserFallsAndLeavesOnlyPastTheSidesOrTheBottomOfItsParent) {
    // The sky layer stands aside, so only positions relative to it give these outcomes.
    Object("SkyManager").SetPosition({2.0f, 1.0f, 0.0f});
    struct Case {
        rt::Vec3 start;
        bool afterOneFrame;
        bool afterTwoFrames;
    };
    const Case cases[] = {
        {{7.0f, 0.0f, 0.0f}, true, true},     // on a side: the tests are strict
        {{-7.0f, 0.0f, 0.0f}, true, true},    // it falls straight, so it stays on the side
        {{0.0f, -8.0f, 0.0f}, true, false},   // on the bottom, then below it
        {{7.01f, 0.0f, 0.0f}, false, false},  // past a side
        {{-7.01f, 3.0f, 0.0f}, false, false},
        {{0.0f, -8.01f, 0.0f}, false, false},  // below the bottom
        {{0.0f, 20.0f, 0.0f}, true, true},     // above the top: no test there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.start.x << ", " << c.start.y);
        rt::ObjectRef laser = &Spawn("WeaponLaser", c.start);
        Frame(Step);
        EXPECT_EQ(static_cast<bool>(laser), c.afterOneFrame);
        if (laser) {
            EXPECT_EQ(laser->LocalPosition(),
                      (rt::Vec3{c.start.x, c.start.y - 12.0f * StepF, 0.0f}));
        }
        Frame(Step);
        EXPECT_EQ(static_cast<bool>(laser), c.afterTwoFrames);
        if (laser) scene.Destroy(*laser);
        Frame(Step);
    }
}

TEST_F(BossWeaponTest, ALaserLaidAboveTheTopFallsThroughThePlayfieldAtTwelveASecond) {
    rt::ObjectRef laser = &Spawn("WeaponLaser", {1.0f, 20.0f, 0.0f});
    Run(2.0, Step);
    ASSERT_TRUE(laser);
    EXPECT_EQ(laser->LocalPosition(), (rt::Vec3{1.0f, -4.0f, 0.0f}));
    Run(0.5, Step);
    EXPECT_FALSE(laser);
}

TEST_F(BossWeaponTest, AWaveSegmentFallsBelowItsMovingBossAndTestsItsWorldPosition) {
    rt::SceneObject& boss = Boss({4.0f, 3.0f, 0.0f});
    rt::ObjectRef nearSide = &Segment(boss, {2.0f, 0.0f, 0.0f});      // world x 6
    rt::ObjectRef farFromBoss = &Segment(boss, {-8.0f, 0.0f, 0.0f});  // world x -4
    rt::ObjectRef pastSide = &Segment(boss, {3.5f, 0.0f, 0.0f});      // world x 7.5
    Frame(Step);
    EXPECT_FALSE(pastSide);
    ASSERT_TRUE(nearSide);
    EXPECT_TRUE(farFromBoss);  // far to the side of the boss, but inside the playfield
    EXPECT_EQ(nearSide->LocalPosition(), (rt::Vec3{2.0f, -15.0f * StepF, 0.0f}));

    // The boss sweeps and the segment goes with it, falling on relative to the boss.
    boss.Translate({-1.0f, 0.5f, 0.0f});
    Frame(Step);
    EXPECT_EQ(nearSide->LocalPosition(), (rt::Vec3{2.0f, -30.0f * StepF, 0.0f}));
    EXPECT_EQ(nearSide->Position(), (rt::Vec3{5.0f, 3.5f - 30.0f * StepF, 0.0f}));
    boss.Translate({2.0f, 0.0f, 0.0f});  // the segment now stands at world x 7
    Frame(Step);
    EXPECT_TRUE(nearSide);
    boss.Translate({0.25f, 0.0f, 0.0f});
    Frame(Step);
    EXPECT_FALSE(nearSide);
}

TEST_F(BossWeaponTest, APlasmaPieceFadesWhereItLiesForOneSecond) {
    rt::ObjectRef piece = &Spawn("WeaponPlasmaCannon", {-6.5f, -9.0f, 0.0f});
    piece->Sprite()->color = {0.5f, 0.25f, 0.75f, 1.0f};
    Run(63 * Step, Step);
    ASSERT_TRUE(piece);
    // It never moves and has no border test, so it stays even below the playfield.
    EXPECT_EQ(piece->LocalPosition(), (rt::Vec3{-6.5f, -9.0f, 0.0f}));
    EXPECT_EQ(piece->Sprite()->color, (rt::Color{0.5f, 0.25f, 0.75f, StepF}));
    Frame(Step);
    EXPECT_FALSE(piece);

    rt::ObjectRef spent = &Spawn("WeaponPlasmaCannonSpent", {});
    Frame(Step);
    EXPECT_FALSE(spent);
}

TEST_F(BossWeaponTest, APieceIsFlippedByItsBossOrByItsTemplatesRightDirection) {
    struct Case {
        const char* templateName;
        bool flippedByBoss;
        bool flipped;
    };
    const Case cases[] = {
        {"WeaponPlasmaCannon", false, false},
        {"WeaponPlasmaCannon", true, true},  // a Left template keeps the boss's flip
        {"WeaponPlasmaCannonRight", false, true},
        {"WeaponPlasmaCannonRight", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.templateName << (c.flippedByBoss ? " flipped" : ""));
        rt::SceneObject& piece = Spawn(c.templateName, {});
        piece.Sprite()->flipX = c.flippedByBoss;
        Frame(Step);
        EXPECT_EQ(piece.Sprite()->flipX, c.flipped);
    }
}

TEST_F(BossWeaponTest, ARingLaserFliesAlongItsDegreeAndSpeedsUpToTen) {
    struct Case {
        float degree;
        rt::Vec3 start;
        rt::Vec3 heading;
    };
    const Case cases[] = {{0.0f, {-6.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}},
                          {-90.0f, {0.0f, 7.0f, 0.0f}, {0.0f, -1.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degree);
        rt::SceneObject& ring = Spawn("WeaponRingLaser", c.start);
        ring.GetBehaviour<game::RingLaserController>()->degree = c.degree;
        // Each frame moves at the speed from before that frame's gain: 0.5 in the first,
        // then 5/64 more each frame, up to 10 from the 123rd frame (after 1.9 seconds) on.
        float travelled = 0.0f;
        for (int frame = 0; frame < 130; ++frame) {
            SCOPED_TRACE(frame);
            const rt::Vec3 before = ring.LocalPosition();
            Frame(Step);
            const rt::Vec3 move = ring.LocalPosition() - before;
            const float speed = std::min(0.5f + 5.0f * StepF * static_cast<float>(frame), 10.0f);
            EXPECT_NEAR(move.x, c.heading.x * speed * StepF, 1e-5f);
            EXPECT_NEAR(move.y, c.heading.y * speed * StepF, 1e-5f);
            if (frame < 122) travelled += std::hypot(move.x, move.y);
        }
        EXPECT_NEAR(travelled, 10.0f, 0.1f);
        scene.Destroy(ring);
        Frame(Step);
    }
}

TEST_F(BossWeaponTest, AGunFiresRingLasersThatLeaveThePlayfieldByTheirParentsBorders) {
    Object("SkyManager").SetPosition({3.0f, 0.0f, 0.0f});
    rt::SceneObject& gun = Spawn("WeaponRingLaserGun", {6.99f, 0.0f, 0.0f});
    gun.GetBehaviour<game::BulletCannonManager>()->Fire(0.0f);
    const std::vector<rt::SceneObject*> rings = Clones("WeaponRingLaser");
    ASSERT_EQ(rings.size(), 1u);
    rt::ObjectRef ring = rings[0];
    Frame(Step);
    Frame(Step);
    // Just past 7 relative to the sky layer after two moves, but tested before the second.
    ASSERT_TRUE(ring);
    EXPECT_NEAR(ring->LocalPosition().x, 6.99f + (0.5f + 0.5f + 5.0f * StepF) * StepF, 1e-5f);
    Frame(Step);
    EXPECT_FALSE(ring);
}

TEST_F(BossWeaponTest, AtClockScaleZeroNoWeaponMovesFadesOrSpeedsUp) {
    rt::SceneObject& laser = Spawn("WeaponLaser", {1.0f, 2.0f, 0.0f});
    rt::SceneObject& segment = Segment(Boss({0.0f, 4.0f, 0.0f}), {0.75f, -1.5f, 0.0f});
    rt::SceneObject& piece = Spawn("WeaponPlasmaCannon", {-1.0f, 0.0f, 0.0f});
    rt::SceneObject& ring = Spawn("WeaponRingLaser", {0.0f, -2.0f, 0.0f});
    ring.GetBehaviour<game::RingLaserController>()->degree = -90.0f;
    services.clock.SetTimeScale(0.0f);
    Run(1.0, Step);
    EXPECT_EQ(laser.LocalPosition(), (rt::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(segment.LocalPosition(), (rt::Vec3{0.75f, -1.5f, 0.0f}));
    EXPECT_EQ(piece.Sprite()->color.a, 1.0f);
    EXPECT_EQ(ring.LocalPosition(), (rt::Vec3{0.0f, -2.0f, 0.0f}));

    services.clock.SetTimeScale(1.0f);
    Frame(Step);
    EXPECT_EQ(laser.LocalPosition(), (rt::Vec3{1.0f, 2.0f - 12.0f * StepF, 0.0f}));
    EXPECT_EQ(segment.LocalPosition(), (rt::Vec3{0.75f, -1.5f - 15.0f * StepF, 0.0f}));
    EXPECT_EQ(piece.Sprite()->color.a, 1.0f - StepF);
    EXPECT_NEAR(ring.LocalPosition().y, -2.0f - 0.5f * StepF, 1e-6f);  // still at its first speed
}

}  // namespace
}  // namespace gametest
