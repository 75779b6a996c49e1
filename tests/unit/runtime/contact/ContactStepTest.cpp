// What a contact step reports: begins only, to both sides, in serial order, and nothing for
// shapes that do not take part.

#include <gmock/gmock.h>

#include <functional>

#include "ContactFixture.h"

namespace contacttest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using ContactStepTest = ContactFixture;

TEST_F(ContactStepTest, BeginIsToldToBothSidesOnceUntilTheyPartAndMeetAgain) {
    PlaceRecorder("Ship");
    rt::SceneObject& pod = PlaceRecorder("Pod", {0.8f, 0.0f});
    // This second recorder is disabled, so a handler call on it would show up as a repeated
    // "Pod<-Ship".
    pod.AddBehaviour<Recorder>().SetEnabled(false);

    Frame();
    EXPECT_THAT(g_reports, ElementsAre("Ship<-Pod", "Pod<-Ship"));

    g_reports.clear();
    // The centres are now about 0.54 apart, still under the radius sum of 1.0. The pair persists,
    // so it is counted but not reported again.
    pod.SetLocalPosition({0.5f, 0.2f, 0.0f});
    Frame();
    EXPECT_THAT(g_reports, IsEmpty());
    EXPECT_EQ(contacts.PairCount(), 1u);

    pod.SetLocalPosition({3.0f, 0.0f, 0.0f});
    Frame();
    EXPECT_THAT(g_reports, IsEmpty());
    EXPECT_EQ(contacts.PairCount(), 0u);

    // At 0.9 apart they overlap once more. The step at distance 3 dropped the pair, which makes
    // this a new begin.
    pod.SetLocalPosition({0.0f, 0.9f, 0.0f});
    Frame();
    EXPECT_THAT(g_reports, ElementsAre("Ship<-Pod", "Pod<-Ship"));
}

TEST_F(ContactStepTest, ReportsInSerialOrderNotTreeOrder) {
    rt::SceneObject& holder = scene.CreateObject("Holder");
    PlaceRecorder("Ship");
    Place("Shot1", rt::TriggerShape::Circle(0.2f), {0.3f, 0.0f});
    Place("Shot2", rt::TriggerShape::Box({0.2f, 0.2f}), {-0.3f, 0.0f});
    // Created last but first in the tree walk, inside the first root.
    Place("Shot3", rt::TriggerShape::Circle(0.2f), {0.0f, 0.3f}, &holder);

    Frame();
    EXPECT_THAT(g_reports, ElementsAre("Ship<-Shot1", "Ship<-Shot2", "Ship<-Shot3"));
}

TEST_F(ContactStepTest, ShapesWithoutListenersAreNeverPaired) {
    Place("Cloud", rt::TriggerShape::Circle(1.0f)).AddBehaviour<Bystander>();
    Place("Rock", rt::TriggerShape::Box({1.0f, 1.0f}), {0.5f, 0.0f});
    PlaceRecorder("Ship", {5.0f, 0.0f});

    Frame();
    EXPECT_THAT(g_reports, IsEmpty());
    EXPECT_EQ(contacts.PairCount(), 0u);
}

// Each row takes the shot out of play, directly or through its parent, and then brings it back
// where that is possible. A pair kept through the absence would suppress the second begin.
TEST_F(ContactStepTest, ShapesThatDoNotTakePartAreNotReportedAndBeginAfresh) {
    struct Exclusion {
        const char* name;
        std::function<void(rt::Scene&, rt::SceneObject& holder, rt::SceneObject& shot)> leave;
        // Null for the destroyed rows, which have no object to bring back.
        std::function<void(rt::SceneObject& holder, rt::SceneObject& shot)> rejoin;
    };
    const Exclusion exclusions[] = {
        {"inactive", [](rt::Scene&, rt::SceneObject&, rt::SceneObject& s) { s.SetActive(false); },
         [](rt::SceneObject&, rt::SceneObject& s) { s.SetActive(true); }},
        {"under an inactive parent",
         [](rt::Scene&, rt::SceneObject& h, rt::SceneObject&) { h.SetActive(false); },
         [](rt::SceneObject& h, rt::SceneObject&) { h.SetActive(true); }},
        {"shape disabled",
         [](rt::Scene&, rt::SceneObject&, rt::SceneObject& s) { s.Shape()->enabled = false; },
         [](rt::SceneObject&, rt::SceneObject& s) { s.Shape()->enabled = true; }},
        {"shape removed", [](rt::Scene&, rt::SceneObject&, rt::SceneObject& s) { s.RemoveShape(); },
         [](rt::SceneObject&, rt::SceneObject& s) { s.SetShape(rt::TriggerShape::Circle(0.2f)); }},
        {"destroyed",
         [](rt::Scene& scene, rt::SceneObject&, rt::SceneObject& s) { scene.Destroy(s); }, nullptr},
        {"under a destroyed parent",
         [](rt::Scene& scene, rt::SceneObject& h, rt::SceneObject&) { scene.Destroy(h); }, nullptr},
    };
    for (const Exclusion& exclusion : exclusions) {
        SCOPED_TRACE(exclusion.name);
        scene.Clear();
        g_reports.clear();
        PlaceRecorder("Ship");
        rt::SceneObject& holder = scene.CreateObject("Holder");
        // The shot hangs under `holder` so that the rows acting on the parent reach it by
        // inheritance.
        rt::SceneObject& shot = Place("Shot", rt::TriggerShape::Circle(0.2f), {}, &holder);
        shot.AddBehaviour<Recorder>();
        Frame();
        ASSERT_THAT(g_reports, ElementsAre("Ship<-Shot", "Shot<-Ship"));

        g_reports.clear();
        exclusion.leave(scene, holder, shot);
        // Calls the contact step alone rather than `Frame`, so a destroyed shot is still awaiting
        // removal here. The step itself must leave it out.
        contacts.Step(scene);
        EXPECT_THAT(g_reports, IsEmpty());
        EXPECT_EQ(contacts.PairCount(), 0u);
        scene.RemovalStep();
        // An empty `std::function` tests false, which ends the destroyed rows here.
        if (!exclusion.rejoin) continue;

        exclusion.rejoin(holder, shot);
        Frame();
        EXPECT_THAT(g_reports, ElementsAre("Ship<-Shot", "Shot<-Ship"));
    }
}

// First and Second have the same shape and place. If pairs were recognised by slot alone, Second
// would pass for First still touching Ship, and its begin would be lost.
TEST_F(ContactStepTest, NewObjectInAFreedSlotBeginsAfresh) {
    PlaceRecorder("Ship");
    rt::SceneObject& first = Place("First", rt::TriggerShape::Circle(0.2f));
    Frame();
    g_reports.clear();
    // No contact step between the removal and the new object taking over the freed slot.
    scene.Destroy(first);
    scene.RemovalStep();
    Place("Second", rt::TriggerShape::Circle(0.2f));

    Frame();
    EXPECT_THAT(g_reports, ElementsAre("Ship<-Second"));
}

// Creation order sets the order of the pairs, so Gun must be placed first for its reports to come
// before (Ship, Target). Gun has no recorder, hence no "Gun<-" entries. Were the last pair not
// skipped, "Ship<-Target" and "Target<-Ship" would follow.
TEST_F(ContactStepTest, ReportsSkipPairsThatAnEarlierReportDestroyed) {
    // All three overlap. (Gun, Ship): the gun destroys the ship, which is still told, being
    // in the same pair. (Gun, Target): likewise. (Ship, Target): both gone, so skipped.
    Place("Gun", rt::TriggerShape::Circle(0.5f)).AddBehaviour<Destroyer>();
    PlaceRecorder("Ship", {0.2f, 0.0f});
    PlaceRecorder("Target", {0.4f, 0.0f});

    Frame();
    EXPECT_THAT(g_reports, ElementsAre("Ship<-Gun", "Target<-Gun"));
}

}  // namespace
}  // namespace contacttest
