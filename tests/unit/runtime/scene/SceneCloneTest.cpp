// Cloning: the copied tree, the placement before Init, and references into the copied
// tree remapped to the clone's counterparts while references outside it stay.

#include <gmock/gmock.h>

#include "SceneFixture.h"
#include "runtime/ui/Button.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;
using CloneTest = SceneFixture;

// The template store and the live scene are separate here, so the two counts at the end show that
// cloning adds its objects to the live scene and none to the store.
TEST_F(CloneTest, CopiesTheTreeAndNamesOnlyTheRoot) {
    rt::SceneObject& boss = templates.CreateObject("Boss");
    boss.SetTag("Boss");
    boss.SetLocalScale({2.0f, 2.0f, 1.0f});
    boss.AddSprite().sprite.name = "boss1";
    rt::SceneObject& shield = templates.CreateObject("Shield", &boss);
    shield.SetActive(false);
    shield.SetLocalPosition({1.0f, 0.5f, 0.0f});
    shield.SetLocalRotation(30.0f);
    shield.SetShape(rt::TriggerShape::Box({1.0f, 0.25f}));
    shield.AddBehaviour<Recorder>().value = 4;
    templates.CreateObject("Core", &boss);

    rt::SceneObject& clone = scene.Instantiate(boss);
    // The suffix goes on the root alone. Children keep their names, so lookups such as
    // FindChild("Shield") work the same on a clone as on its source.
    EXPECT_EQ(clone.Name(), "Boss(Clone)");
    EXPECT_TRUE(clone.CompareTag("Boss"));
    EXPECT_EQ(clone.LocalScale(), boss.LocalScale());
    ASSERT_NE(clone.Sprite(), nullptr);
    EXPECT_EQ(clone.Sprite()->sprite.name, "boss1");
    ASSERT_EQ(clone.Children().size(), 2u);
    // Children are copied in order: Shield was created before Core, so it is at index 0.
    const rt::SceneObject& shieldCopy = *clone.Children()[0];
    EXPECT_EQ(shieldCopy.Name(), "Shield");
    EXPECT_EQ(clone.Children()[1]->Name(), "Core");
    EXPECT_FALSE(shieldCopy.ActiveSelf());
    EXPECT_EQ(shieldCopy.LocalPosition(), shield.LocalPosition());
    EXPECT_EQ(shieldCopy.LocalRotation(), 30.0f);
    ASSERT_NE(shieldCopy.Shape(), nullptr);
    EXPECT_EQ(shieldCopy.Shape()->size, (rt::Vec2{1.0f, 0.25f}));

    Recorder& copied = *shieldCopy.GetBehaviour<Recorder>();
    // The copy must be a separate behaviour whose Object() is the copied Shield. A pointer still
    // leading to the template's object would let the clone act on the template.
    EXPECT_NE(&copied, shield.GetBehaviour<Recorder>());
    EXPECT_EQ(&copied.Object(), &shieldCopy);
    EXPECT_EQ(copied.value, 4);
    EXPECT_EQ(boss.Name(), "Boss");
    // Boss, Shield and Core make three objects in each scene.
    EXPECT_EQ(templates.ObjectCount(), 3u);
    EXPECT_EQ(scene.ObjectCount(), 3u);
}

TEST_F(CloneTest, PlacedCloneIsInPlaceBeforeInit) {
    Recorder& explosion = AddRecorded(templates, "Explosion");
    explosion.Object().SetLocalPosition({5.0f, 5.0f, 0.0f});
    rt::SceneObject& sky = scene.CreateObject("Sky");
    sky.SetPosition({1.0f, -2.0f, 0.0f});
    sky.SetRotation(90.0f);
    sky.SetLocalScale({2.0f, 2.0f, 1.0f});

    // Position and rotation are given in world space, even with a parent. Under Sky, (3, 4) is (2,
    // 6) away from its origin; turned back by 90 degrees that is (6, -2), and divided by the scale
    // of 2 it gives a local position of (3, -1). The local rotation becomes 45 - 90 = -45.
    rt::SceneObject& clone = scene.Instantiate(explosion.Object(), {3.0f, 4.0f, 0.0f}, 45.0f, &sky);
    EXPECT_EQ(clone.Parent(), &sky);
    // Recorder stores this position inside Init. Reading clone.Position() here instead would also
    // pass if the clone were placed only after Init had run.
    const rt::Vec3 seen = clone.GetBehaviour<Recorder>()->positionAtInit;
    EXPECT_NEAR(seen.x, 3.0f, 1e-5f);
    EXPECT_NEAR(seen.y, 4.0f, 1e-5f);
    EXPECT_NEAR(clone.Rotation(), 45.0f, 1e-4f);
}

TEST_F(CloneTest, CloneUnderItsOwnSubtreeCopiesTheTreeAsItWas) {
    rt::SceneObject& root = scene.CreateObject("Root");
    rt::SceneObject& arm = scene.CreateObject("Arm", &root);
    scene.CreateObject("Hand", &arm);

    // The new parent is part of the tree being copied. The copy must hold Arm as its only child
    // and not a copy of itself, so three objects become six.
    rt::SceneObject& underRoot = scene.Instantiate(root, &root);
    EXPECT_EQ(underRoot.Parent(), &root);
    EXPECT_EQ(underRoot.Children().size(), 1u);
    EXPECT_EQ(scene.ObjectCount(), 6u);

    // Root's subtree now holds six objects, the first clone's three included, so this copy adds
    // six more for a total of twelve.
    rt::SceneObject& underArm = scene.Instantiate(root, &arm);
    EXPECT_EQ(underArm.Parent(), &arm);
    // The first clone is an ordinary child this time, so its copy keeps the name "Root(Clone)"
    // without a second suffix.
    EXPECT_NE(underArm.FindChild("Root(Clone)"), nullptr);
    EXPECT_EQ(scene.ObjectCount(), 12u);
}

TEST_F(CloneTest, CloneOfARunningObjectBeginsAfreshWithItsEnabledFlags) {
    rt::SceneObject& ship = scene.CreateObject("Ship");
    ship.AddBehaviour<Recorder>();
    ship.AddBehaviour<Recorder>().SetEnabled(false);
    // One frame lets the first Recorder begin while the disabled one stays out. The source thus
    // has a begun flag, which the clone must not inherit, and an enabled flag, which it must.
    Frame();
    rt::SceneObject& copy = scene.Instantiate(ship);
    const auto& copied = copy.Behaviours();
    EXPECT_FALSE(copied[0]->HasBegun());
    EXPECT_FALSE(copied[1]->Enabled());
    // Drops the lines logged by the setup and the first frame, so the next check sees one frame
    // only.
    TakeLog();
    Frame();
    // Ship has already begun and only ticks, ahead of its younger clone. The clone's second
    // Recorder was copied as disabled and logs nothing.
    EXPECT_THAT(TakeLog(), ElementsAre("Ship(Clone):Begin", "Ship:Tick", "Ship(Clone):Tick"));
}

TEST_F(CloneTest, DuplicateLeavesInitToTheCaller) {
    rt::SceneObject& wave = templates.CreateObject("Wave");
    Linker& linker = wave.AddBehaviour<Linker>();
    linker.recorder = &AddRecorded(templates, "Enemy", &wave);
    rt::SceneObject& stage = scene.CreateObject("Stage");

    std::vector<rt::GameBehaviour*> behaviours;
    // Unlike Instantiate, Duplicate keeps the source's name and runs no Init. It hands back the
    // copied behaviours so that the caller can run Init later through InitBehaviours.
    rt::SceneObject& copy = scene.Duplicate(wave, &stage, behaviours);
    EXPECT_EQ(copy.Name(), "Wave");
    EXPECT_EQ(copy.Parent(), &stage);
    Recorder* const enemy = copy.FindChild("Enemy")->GetBehaviour<Recorder>();
    // References are already remapped when Duplicate returns, before any Init.
    EXPECT_EQ(copy.GetBehaviour<Linker>()->recorder.Get(), enemy);
    // The list has the parent's behaviour before the child's.
    EXPECT_THAT(behaviours, ElementsAre(copy.GetBehaviour<Linker>(), enemy));
    EXPECT_THAT(TakeLog(), ElementsAre());

    scene.InitBehaviours(behaviours);
    // Linker's Init writes no log line, so Enemy's is the only one to expect.
    EXPECT_THAT(TakeLog(), ElementsAre("Enemy:Init"));
}

/// Clones a tree whose references point inside and outside it, from a template store or
/// from the live scene.
class RemapTest : public SceneFixture, public ::testing::WithParamInterface<bool> {
protected:
    // True takes the source from the template store, false from the live scene. The clone goes
    // into the live scene in both cases.
    rt::Scene& Source() { return GetParam() ? templates : scene; }
};

TEST_P(RemapTest, ReferencesIntoTheTreeFollowTheClone) {
    rt::Scene& source = Source();
    Recorder& outside = AddRecorded(source, "Outside");
    rt::SceneObject& boss = source.CreateObject("Boss");
    Recorder& bossRecorder = boss.AddBehaviour<Recorder>();
    Linker& linker = boss.AddBehaviour<Linker>();
    Recorder& left = AddRecorded(source, "Left", &boss);
    rt::SceneObject& arm = source.CreateObject("Arm", &boss);
    Recorder& right = AddRecorded(source, "Right", &arm);

    linker.target = &right.Object();
    linker.recorder = &right;
    // One entry for each case: a child, a deeper descendant, an object outside the tree, a
    // behaviour on the root itself, and null.
    linker.recorders = {&left, &right, &outside, &bossRecorder, nullptr};
    linker.link = {&boss, &outside};
    // The first pair mixes an outside object with an inside behaviour, so each member of a struct
    // has to be remapped on its own.
    linker.links = {{&outside.Object(), &left}, {&arm, nullptr}};
    auto& toRoot = arm.AddComponent(std::make_unique<rt::Button>());
    toRoot.target = &boss;
    auto& toOutside = arm.AddComponent(std::make_unique<rt::Button>());
    toOutside.target = &outside.Object();

    rt::SceneObject& clone = scene.Instantiate(boss);
    const Linker& copy = *clone.GetBehaviour<Linker>();
    Recorder* const leftCopy = clone.FindChild("Left")->GetBehaviour<Recorder>();
    rt::SceneObject* const armCopy = clone.FindChild("Arm");
    Recorder* const rightCopy = armCopy->FindChild("Right")->GetBehaviour<Recorder>();
    Recorder* const bossCopy = clone.GetBehaviour<Recorder>();

    EXPECT_EQ(copy.target.Get(), &rightCopy->Object());
    EXPECT_EQ(copy.recorder.Get(), rightCopy);
    EXPECT_EQ(copy.recorderAtInit, rightCopy);  // remapped before Init
    ASSERT_EQ(copy.recorders.size(), 5u);
    EXPECT_EQ(copy.recorders[0].Get(), leftCopy);
    EXPECT_EQ(copy.recorders[1].Get(), rightCopy);
    // The outside reference is kept as it is, even when it leads from the live clone into the
    // template store.
    EXPECT_EQ(copy.recorders[2].Get(), &outside);
    EXPECT_EQ(copy.recorders[3].Get(), bossCopy);
    EXPECT_EQ(copy.recorders[4].Get(), nullptr);
    EXPECT_EQ(copy.link.object.Get(), &clone);
    EXPECT_EQ(copy.link.recorder.Get(), &outside);
    ASSERT_EQ(copy.links.size(), 2u);
    EXPECT_EQ(copy.links[0].object.Get(), &outside.Object());
    EXPECT_EQ(copy.links[0].recorder.Get(), leftCopy);
    EXPECT_EQ(copy.links[1].object.Get(), armCopy);

    ASSERT_EQ(armCopy->Components().size(), 2u);
    // The cast relies on components being copied in the order they were added: index 0 is the
    // button aimed at the root, index 1 the one aimed outside.
    EXPECT_EQ(static_cast<rt::Button&>(*armCopy->Components()[0]).target.Get(), &clone);
    EXPECT_EQ(static_cast<rt::Button&>(*armCopy->Components()[1]).target.Get(), &outside.Object());

    // The source keeps its own references.
    EXPECT_EQ(linker.recorder.Get(), &right);
    EXPECT_EQ(toRoot.target.Get(), &boss);
}

INSTANTIATE_TEST_SUITE_P(Clone, RemapTest, ::testing::Bool(), [](const auto& info) {
    return std::string(info.param ? "FromTemplateStore" : "FromLiveObject");
});

TEST_F(CloneTest, CloneOfACloneRemapsToTheNewestCopy) {
    rt::SceneObject& boss = templates.CreateObject("Boss");
    Linker& linker = boss.AddBehaviour<Linker>();
    linker.recorder = &AddRecorded(templates, "Shield", &boss);

    rt::SceneObject& first = scene.Instantiate(boss);
    // The source is now itself a clone, whose Linker points at the first copy's Shield. The second
    // copy must point at its own Shield, neither the first copy's nor the template's.
    rt::SceneObject& second = scene.Instantiate(first);
    EXPECT_EQ(second.Name(), "Boss(Clone)(Clone)");
    EXPECT_EQ(second.GetBehaviour<Linker>()->recorder.Get(),
              second.FindChild("Shield")->GetBehaviour<Recorder>());
    // One Init for each Instantiate; the template's Shield adds none.
    EXPECT_THAT(TakeLog(), ElementsAre("Shield:Init", "Shield:Init"));
}

}  // namespace
}  // namespace scenetest
