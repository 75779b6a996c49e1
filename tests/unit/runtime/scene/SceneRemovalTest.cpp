// Removal at the end of the frame: objects with their subtrees, handles to them and to
// their behaviours, reused slots, and the removal of a single sprite or shape.

#include <gmock/gmock.h>

#include "SceneFixture.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;
using RemovalTest = SceneFixture;

TEST_F(RemovalTest, DestroyedObjectLastsTheFrameThenEveryHandleReadsEmpty) {
    Recorder& ship = AddRecorded("Ship");
    Recorder& pod = AddRecorded("Pod", &ship.Object());
    Recorder& other = AddRecorded("Other");
    const rt::ObjectRef shipRef = &ship.Object();
    const rt::ObjectRef podRef = &pod.Object();
    const rt::Ref<Recorder> shipBehaviour = &ship;
    const rt::Ref<Recorder> podBehaviour = &pod;
    ship.onTick = [&](Recorder& self) { self.OwnerScene().Destroy(self.Object()); };
    other.onTick = [&](Recorder&) {
        // Later in the frame of the request the object is still all there.
        EXPECT_EQ(scene.Find("Ship"), &ship.Object());
        EXPECT_TRUE(shipRef && podRef && shipBehaviour && podBehaviour);
        EXPECT_TRUE(pod.Object().IsBeingRemoved());
    };
    TakeLog();
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("Ship:Begin", "Pod:Begin", "Other:Begin", "Ship:Tick",
                                       "Pod:Tick", "Other:Tick"));

    EXPECT_FALSE(shipRef);
    EXPECT_FALSE(podRef);
    EXPECT_FALSE(shipBehaviour);
    EXPECT_FALSE(podBehaviour);
    EXPECT_EQ(scene.Find("Ship"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 1u);

    other.onTick = nullptr;
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("Other:Tick"));
}

TEST_F(RemovalTest, ReusedSlotDoesNotReviveOldHandles) {
    Recorder& old = AddRecorded("Old");
    const rt::ObjectRef oldRef = &old.Object();
    const rt::Ref<Recorder> oldBehaviour = &old;
    scene.Destroy(old.Object());
    scene.RemovalStep();

    // The only free slot is the one just left, and the newcomer has the same kind.
    Recorder& fresh = AddRecorded("Fresh");
    const rt::ObjectRef freshRef = &fresh.Object();
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(oldBehaviour);
    EXPECT_NE(oldRef, freshRef);
    EXPECT_EQ(freshRef.Get(), &fresh.Object());
}

TEST_F(RemovalTest, HandlesThatOutliveTheirSceneReadEmpty) {
    rt::ObjectRef object;
    rt::Ref<Recorder> behaviour;
    {
        rt::Scene gone(services);
        behaviour = &AddRecorded(gone, "Kept");
        object = &behaviour->Object();
    }
    EXPECT_FALSE(object);
    EXPECT_FALSE(behaviour);
    // A scene made in the gone one's place, with an object in the same slot, revives neither.
    rt::Scene next(services);
    AddRecorded(next, "Newcomer");
    EXPECT_FALSE(object);
    EXPECT_FALSE(behaviour);
}

/// The order in which a child and its ancestor are destroyed in one frame.
class NestedDestroyTest : public SceneFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(NestedDestroyTest, ChildAndAncestorInOneFrameGoOnce) {
    rt::SceneObject& root = scene.CreateObject("Root");
    rt::SceneObject& mid = scene.CreateObject("Mid", &root);
    rt::SceneObject& leaf = scene.CreateObject("Leaf", &mid);
    const rt::ObjectRef leafRef = &leaf;
    if (GetParam()) {
        scene.Destroy(leaf);
        scene.Destroy(root);
    } else {
        scene.Destroy(root);
        scene.Destroy(leaf);
    }
    scene.Destroy(root);
    scene.RemovalStep();
    EXPECT_FALSE(leafRef);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(scene.Roots().empty());
}

INSTANTIATE_TEST_SUITE_P(Removal, NestedDestroyTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "ChildFirst" : "AncestorFirst");
});

TEST_F(RemovalTest, SurvivorsKeepTheirOrderAcrossRemovals) {
    Recorder& a = AddRecorded("A");
    Recorder& b = AddRecorded("B", &a.Object());
    AddRecorded("C", &a.Object());
    Recorder& d = AddRecorded("D");
    Frame();
    scene.Destroy(b.Object());
    Frame();
    EXPECT_THAT(a.Object().Children(), ElementsAre(scene.FindPath("A/C")));
    scene.Destroy(d.Object());
    Frame();
    AddRecorded("E");
    TakeLog();
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("E:Begin", "A:Tick", "C:Tick", "E:Tick"));
}

TEST_F(RemovalTest, RemovedSpriteGoesAtTheEndOfTheFrame) {
    rt::SceneObject& enemy = scene.CreateObject("Enemy");
    enemy.AddSprite().sprite.name = "enemy1";
    enemy.RemoveSprite();
    ASSERT_NE(enemy.Sprite(), nullptr);
    // A clone made in the rest of the frame does not take the departing sprite along.
    EXPECT_EQ(scene.Instantiate(enemy).Sprite(), nullptr);
    scene.RemovalStep();
    EXPECT_EQ(enemy.Sprite(), nullptr);
    EXPECT_EQ(scene.Find("Enemy"), &enemy);
}

TEST_F(RemovalTest, RemovedShapeLeavesContactsAtOnce) {
    rt::SceneObject& pod = scene.CreateObject("Pod");
    pod.SetShape(rt::TriggerShape::Circle(0.5f));
    pod.RemoveShape();
    EXPECT_EQ(pod.Shape(), nullptr);
    EXPECT_EQ(scene.Instantiate(pod).Shape(), nullptr);
    scene.RemovalStep();
    EXPECT_EQ(pod.Shape(), nullptr);
}

TEST_F(RemovalTest, ComponentGivenBackInTheSameFrameStays) {
    rt::SceneObject& pod = scene.CreateObject("Pod");
    pod.AddSprite();
    pod.SetShape(rt::TriggerShape::Circle(0.5f));
    pod.RemoveSprite();
    pod.RemoveShape();
    pod.AddSprite().order = 3;
    pod.SetShape(rt::TriggerShape::Box({1.0f, 2.0f}));
    scene.RemovalStep();
    ASSERT_NE(pod.Sprite(), nullptr);
    EXPECT_EQ(pod.Sprite()->order, 3);
    ASSERT_NE(pod.Shape(), nullptr);
    EXPECT_EQ(pod.Shape()->kind, rt::TriggerShape::Kind::Box);
}

TEST_F(RemovalTest, ComponentRemovalOnAnObjectDestroyedInTheSameFrame) {
    rt::SceneObject& pod = scene.CreateObject("Pod");
    pod.AddSprite();
    pod.SetShape(rt::TriggerShape::Circle(0.5f));
    scene.Destroy(pod);
    pod.RemoveSprite();
    pod.RemoveShape();
    scene.RemovalStep();
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(RemovalTest, ClearingTheSceneEmptiesEveryHandleAndForgetsPendingWork) {
    Recorder& old = AddRecorded("Old");
    rt::SceneObject& child = scene.CreateObject("Child", &old.Object());
    child.AddSprite();
    const rt::ObjectRef childRef = &child;
    const rt::Ref<Recorder> oldBehaviour = &old;
    scene.Destroy(old.Object());
    child.RemoveSprite();
    scene.Clear();
    EXPECT_FALSE(childRef);
    EXPECT_FALSE(oldBehaviour);
    EXPECT_EQ(scene.ObjectCount(), 0u);

    // The next scene's objects take the freed slots; the old requests must not reach them.
    rt::SceneObject& first = scene.CreateObject("First");
    rt::SceneObject& second = scene.CreateObject("Second", &first);
    second.AddSprite();
    TakeLog();
    AddRecorded("Third");
    Frame();
    EXPECT_EQ(scene.ObjectCount(), 3u);
    EXPECT_NE(second.Sprite(), nullptr);
    EXPECT_THAT(TakeLog(), ElementsAre("Third:Init", "Third:Begin", "Third:Tick"));
}

}  // namespace
}  // namespace scenetest
