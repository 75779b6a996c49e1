// The Begin and Tick steps of the frame: creation order, objects made during a step,
// disabled behaviours and inactive objects.

#include <gmock/gmock.h>

#include "SceneFixture.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;
using FrameTest = SceneFixture;

TEST_F(FrameTest, BeginPrecedesFirstTickInBehaviourCreationOrder) {
    Recorder& a = AddRecorded("A");
    // B is a child of A, yet it takes its turn by the age of its behaviour and not by its place in
    // the tree.
    AddRecorded("B", &a.Object());
    AddRecorded("C");
    // A second behaviour on the oldest object comes last: the order is the behaviours'.
    a.Object().AddBehaviour<Recorder>();
    EXPECT_THAT(TakeLog(), ElementsAre("A:Init", "B:Init", "C:Init", "A:Init"));

    Frame();
    // The whole Begin step ends before the first Tick. A walk object by object would have put both
    // of A's behaviours ahead of B.
    EXPECT_THAT(TakeLog(), ElementsAre("A:Begin", "B:Begin", "C:Begin", "A:Begin", "A:Tick",
                                       "B:Tick", "C:Tick", "A:Tick"));
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("A:Tick", "B:Tick", "C:Tick", "A:Tick"));
}

TEST_F(FrameTest, ObjectsMadeDuringBeginBeginInTheSameStep) {
    templates.CreateObject("Shot").AddBehaviour<Recorder>();
    const rt::SceneObject& shot = *templates.Find("Shot");
    Recorder& a = AddRecorded("A");
    // A begins only once, so this makes exactly one object and one clone, both while the Begin
    // step is still running.
    a.onBegin = [&](Recorder&) {
        AddRecorded("Made");
        scene.Instantiate(shot);
    };
    AddRecorded("B");
    TakeLog();

    Frame();
    // Both newcomers run Init inside the call that makes them. Their Begin waits until after B,
    // which is older, but still comes in this step, so they also tick in this frame.
    EXPECT_THAT(TakeLog(), ElementsAre("A:Begin", "Made:Init", "Shot(Clone):Init", "B:Begin",
                                       "Made:Begin", "Shot(Clone):Begin", "A:Tick", "B:Tick",
                                       "Made:Tick", "Shot(Clone):Tick"));
}

TEST_F(FrameTest, CloneDuringTickInitsInsideTheCallAndRunsNextFrame) {
    Recorder& bullet = AddRecorded(templates, "Bullet");
    Recorder& gun = AddRecorded("Gun");
    AddRecorded("Later");
    rt::SceneObject* clone = nullptr;
    gun.onTick = [&](Recorder&) {
        // Gun ticks in both frames; the null check keeps it to a single clone.
        if (clone == nullptr) clone = &scene.Instantiate(bullet.Object());
        // valueAtInit starts at -1, so 0 shows that Init ran before Instantiate returned.
        EXPECT_EQ(clone->GetBehaviour<Recorder>()->valueAtInit, 0);  // Init has run
    };
    EXPECT_THAT(TakeLog(), ElementsAre("Gun:Init", "Later:Init"));  // templates never Init

    Frame();
    // The Begin step is already over when the clone appears. It therefore gets neither Begin nor
    // Tick in this frame, since a behaviour must begin before it ticks.
    EXPECT_THAT(TakeLog(), ElementsAre("Gun:Begin", "Later:Begin", "Gun:Tick", "Bullet(Clone):Init",
                                       "Later:Tick"));
    Frame();
    EXPECT_THAT(TakeLog(),
                ElementsAre("Bullet(Clone):Begin", "Gun:Tick", "Later:Tick", "Bullet(Clone):Tick"));
}

TEST_F(FrameTest, ValueSetRightAfterCloningReachesBeginButNotInit) {
    Recorder& enemy = AddRecorded(templates, "Enemy");
    enemy.value = 1;
    Recorder& clone = *scene.Instantiate(enemy.Object()).GetBehaviour<Recorder>();
    // This falls between Init, which ran inside Instantiate with the template's 1, and Begin,
    // which runs in the next frame and sees 7. The template keeps its 1.
    clone.value = 7;
    Frame();
    EXPECT_EQ(clone.valueAtInit, 1);
    EXPECT_EQ(clone.valueAtBegin, 7);
    EXPECT_EQ(enemy.value, 1);
}

/// Ways to keep a behaviour out of the frame, and to let it back in.
struct Hiding {
    const char* name;
    // Called with false to hide the behaviour and with true to show it again.
    std::function<void(Recorder&, bool run)> set;
};

class HiddenTest : public SceneFixture, public ::testing::WithParamInterface<Hiding> {};

TEST_P(HiddenTest, NoBeginOrTickUntilShownThenBeginOnce) {
    rt::SceneObject& parent = scene.CreateObject("Parent");
    Recorder& r = AddRecorded("R", &parent);
    GetParam().set(r, false);
    // Drops the Init line, which was logged when the Recorder was added and before it was hidden.
    TakeLog();
    Frame();
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre());

    GetParam().set(r, true);
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("R:Begin", "R:Tick"));

    // Hidden again after it has begun: no Tick, and no second Begin on return.
    GetParam().set(r, false);
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre());
    GetParam().set(r, true);
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre("R:Tick"));
}

// Each way must give the same log. InactiveParent goes through Object().Parent(), so the test has
// to create the Recorder under a parent.
INSTANTIATE_TEST_SUITE_P(
    Frame, HiddenTest,
    ::testing::Values(Hiding{"DisabledBehaviour", [](Recorder& r, bool run) { r.SetEnabled(run); }},
                      Hiding{"InactiveObject",
                             [](Recorder& r, bool run) { r.Object().SetActive(run); }},
                      Hiding{"InactiveParent",
                             [](Recorder& r, bool run) { r.Object().Parent()->SetActive(run); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, InactiveParentHidesEveryDescendant) {
    rt::SceneObject& panel = scene.CreateObject("Panel");
    rt::SceneObject& frame = scene.CreateObject("Frame", &panel);
    AddRecorded("Deep", &frame);
    panel.SetActive(false);
    // ActiveSelf reports the object's own flag, which stays true. ActiveInHierarchy also takes in
    // the ancestors, and the frame follows that one: Deep is hidden from two levels up.
    EXPECT_TRUE(frame.ActiveSelf());
    EXPECT_FALSE(frame.ActiveInHierarchy());
    TakeLog();
    Frame();
    EXPECT_THAT(TakeLog(), ElementsAre());
}

}  // namespace
}  // namespace scenetest
