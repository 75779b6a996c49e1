// Power-up items: their drift down the sky layer and out below its bottom, their stillness
// while carried, and the carried pod's guard against what touches it.

#include <gmock/gmock.h>

#include "ItemsFixture.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;

// A frame time whose sums are exact in floats, so the border is met on the dot.
constexpr double kStep = 1.0 / 16.0;

class ItemsTest : public ItemsFixture {
protected:
    // One frame runs before the test body and the sounds queued so far are dropped, so a later
    // TakeSounds() reports just what the test itself caused.
    void SetUp() override {
        LoadItems();
        Frame(kStep);
        TakeSounds();
    }
    /// A pod for `direction`, carried by the ship at its corner.
    rt::SceneObject& CarriedPod(Direction direction = Direction::FrontLeft) {
        rt::SceneObject& pod = Spawn("ItemSlantShot", {0.0f, 0.0f, 0.0f});
        // The direction must be set before the next frame, because the pod reads it when it
        // begins.
        pod.GetBehaviour<game::ItemSlantShotController>()->shotDirection = direction;
        // The place is set before the parent, and the tests expect SetParent to keep it. Both
        // offsets are exact binary fractions, which lets positions be compared with plain
        // equality.
        pod.SetPosition(Ship().Position() + rt::Vec3{-0.8125f, 0.25f, 0.0f});
        pod.SetParent(&Ship());
        return pod;
    }
};

TEST_F(ItemsTest, DriftingItemsFallOneUnitASecondAndLeaveBelowTheBottom) {
    for (const char* name : {"ItemBooster", "ItemRapidFire", "ItemSlantShot"}) {
        SCOPED_TRACE(name);
        // Held as an ObjectRef because it turns false once the object is destroyed, which is what
        // the end of the loop tests.
        rt::ObjectRef item = &Spawn(name, {2.0f, -7.5f, 0.0f});
        // Eight frames of 1/16 s make half a second, so at one unit a second the item falls from
        // -7.5 to exactly -8.0.
        for (int i = 0; i < 8; ++i) Frame(kStep);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->LocalPosition(), (rt::Vec3{2.0f, -8.0f, 0.0f}));
        Frame(kStep);  // tested exactly on the border: stays, then moves below it
        ASSERT_TRUE(item);
        // The item now stands at -8.0625, past the border, so this frame removes it.
        Frame(kStep);
        EXPECT_FALSE(item);
    }
}

TEST_F(ItemsTest, CarriedItemsNeitherDriftNorLeaveByTheBorder) {
    Ship().SetPosition({1.0f, -8.0f, 0.0f});
    rt::ObjectRef booster = &Spawn("ItemBooster", {0.0f, 0.0f, 0.0f});
    // This is already below the -8 border, where a drifting item would be removed. The pod hangs
    // at -7.75 and would cross the border within a few frames if it drifted.
    booster->SetPosition({1.0f, -8.375f, 0.0f});
    booster->SetParent(&Ship());
    rt::ObjectRef pod = &CarriedPod();
    const rt::Vec3 podPlace = pod->Position();
    // Two seconds are enough for a drifting item to fall two units, so any drift would show in the
    // exact comparisons below.
    Run(2.0, kStep);
    ASSERT_TRUE(booster);
    ASSERT_TRUE(pod);
    EXPECT_EQ(booster->Position(), (rt::Vec3{1.0f, -8.375f, 0.0f}));
    EXPECT_EQ(pod->Position(), podPlace);
}

TEST_F(ItemsTest, ACarriedPodTakesWhatHurtsTheShipWithItInOneExplosionAndNoScore) {
    for (const char* name : {"TestBullet", "TestEnemy", "ItemsObstacle", "ItemsShield"}) {
        SCOPED_TRACE(name);
        rt::ObjectRef pod = &CarriedPod();
        const rt::Vec3 podPlace = pod->Position();
        rt::ObjectRef target = &Spawn(name, {0.0f, 0.0f, 0.0f});
        // The contact is reported by hand, so the result doesn't depend on the shapes overlapping.
        // The sound and the explosion are expected at once, the removal of both objects after the
        // next frame.
        pod->GetBehaviour<game::ItemSlantShotController>()->OnContact(*target);
        EXPECT_THAT(TakeSounds(), ElementsAre("Explosion"));
        ASSERT_EQ(Clones("Explosion").size(), 1u);
        // The explosion hangs under the sky and not under the ship, though the pod was the ship's
        // child.
        EXPECT_EQ(Clones("Explosion")[0]->Parent(), &Sky());
        EXPECT_EQ(Clones("Explosion")[0]->Position(), podPlace);
        Frame(kStep);
        EXPECT_FALSE(pod);
        EXPECT_FALSE(target);
        EXPECT_EQ(Fields()["_score"], 0);
        // The explosion has to go before the next name is tried, or the count of one clone above
        // would fail on the second pass.
        scene.Destroy(*Clones("Explosion")[0]);
        Frame(kStep);
    }
}

TEST_F(ItemsTest, ACarriedPodTouchingTheBossCoreExplodesAndSparesTheBoss) {
    rt::ObjectRef pod = &CarriedPod();
    rt::ObjectRef boss = &Spawn("ItemsBoss", {0.0f, 4.0f, 0.0f});
    // The contact costs the pod as in the test before, but here the other side has to survive the
    // frame.
    pod->GetBehaviour<game::ItemSlantShotController>()->OnContact(*boss);
    EXPECT_THAT(TakeSounds(), ElementsAre("Explosion"));
    Frame(kStep);
    EXPECT_FALSE(pod);
    EXPECT_TRUE(boss);
}

TEST_F(ItemsTest, PodsAreUntouchedWhileDriftingOrByHarmlessTags) {
    rt::ObjectRef drifting = &Spawn("ItemSlantShot", {0.0f, 3.0f, 0.0f});
    rt::ObjectRef carried = &CarriedPod();
    rt::ObjectRef bullet = &Spawn("TestBullet", {0.0f, 3.0f, 0.0f});
    rt::ObjectRef booster = &Spawn("ItemBooster", {0.0f, 3.0f, 0.0f});
    // The same bullet destroys a carried pod, so what protects this one is that it has no ship as
    // parent.
    drifting->GetBehaviour<game::ItemSlantShotController>()->OnContact(*bullet);
    carried->GetBehaviour<game::ItemSlantShotController>()->OnContact(*booster);
    carried->GetBehaviour<game::ItemSlantShotController>()->OnContact(Ship());
    // Destruction shows after a frame, so without this one the survival checks would prove
    // nothing.
    Frame(kStep);
    EXPECT_TRUE(drifting && carried && bullet && booster);
    EXPECT_TRUE(Clones("Explosion").empty());
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ItemsTest, APodFlipsItsSpriteTowardItsCornerAtBegin) {
    struct Case {
        Direction direction;
        bool flipX;
        bool flipY;
    };
    // Right-hand corners flip X and back corners flip Y, so BackRight flips both and FrontLeft
    // shows the sprite as drawn.
    for (const Case& c :
         {Case{Direction::FrontLeft, false, false}, Case{Direction::FrontRight, true, false},
          Case{Direction::BackLeft, false, true}, Case{Direction::BackRight, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.direction));
        rt::SceneObject& pod = Spawn("ItemSlantShot", {0.0f, 3.0f, 0.0f});
        // Set between the spawn and the first frame, since the flip is chosen at begin.
        pod.GetBehaviour<game::ItemSlantShotController>()->shotDirection = c.direction;
        Frame(kStep);
        EXPECT_EQ(pod.Sprite()->flipX, c.flipX);
        EXPECT_EQ(pod.Sprite()->flipY, c.flipY);
    }
}

}  // namespace
}  // namespace gametest
