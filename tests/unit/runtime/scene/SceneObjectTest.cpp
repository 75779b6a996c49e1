// The transform of a scene object (parenting, Translate, point conversion) and lookups by
// name, path, tag and behaviour.

#include <gmock/gmock.h>

#include "SceneFixture.h"

namespace scenetest {
namespace {

using ::testing::ElementsAre;

using SceneObjectTest = SceneFixture;

// World values come out of float trigonometry and divisions, so they are compared within an
// absolute tolerance and not for equality.
constexpr float kTolerance = 1e-4f;
// The neutral scale. As the default in Pose, it makes an empty {} the identity transform.
constexpr rt::Vec3 kUnit{1.0f, 1.0f, 1.0f};

/// A local transform.
struct Pose {
    rt::Vec3 position;
    float rotation = 0.0f;
    rt::Vec3 scale = kUnit;
};

// A failure is reported at a line in here and not at the caller's, so the test name has to tell
// the cases apart.
void ExpectNear(rt::Vec3 actual, rt::Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kTolerance);
    EXPECT_NEAR(actual.y, expected.y, kTolerance);
    EXPECT_NEAR(actual.z, expected.z, kTolerance);
}

void ExpectSameMatrix(const rt::Affine2& actual, const rt::Affine2& expected) {
    EXPECT_NEAR(actual.a, expected.a, kTolerance);
    EXPECT_NEAR(actual.b, expected.b, kTolerance);
    EXPECT_NEAR(actual.c, expected.c, kTolerance);
    EXPECT_NEAR(actual.d, expected.d, kTolerance);
    ExpectNear(actual.t, expected.t);
}

/// A chain of nested objects, outermost first; returns the innermost (null for none).
rt::SceneObject* Chain(rt::Scene& scene, const std::vector<Pose>& poses) {
    // An empty list leaves this null, which CreateObject takes as "top level" and SetParent as "no
    // parent". Cases with an empty chain need no branch of their own.
    rt::SceneObject* parent = nullptr;
    for (const Pose& pose : poses) {
        rt::SceneObject& object = scene.CreateObject("Link", parent);
        // The object already has its parent here, so each pose is relative to the link before it.
        object.SetLocalPosition(pose.position);
        object.SetLocalRotation(pose.rotation);
        object.SetLocalScale(pose.scale);
        parent = &object;
    }
    return parent;
}

struct Reparenting {
    const char* name;
    std::vector<Pose> from;  // the old parent chain; empty: top level
    std::vector<Pose> to;    // the new one
    Pose child;              // the child's local transform under the old parent
};

class ReparentTest : public SceneFixture, public ::testing::WithParamInterface<Reparenting> {};

TEST_P(ReparentTest, KeepsWorldPositionRotationAndScale) {
    const Reparenting& c = GetParam();
    rt::SceneObject& child = scene.CreateObject("Child", Chain(scene, c.from));
    child.SetLocalPosition(c.child.position);
    child.SetLocalRotation(c.child.rotation);
    child.SetLocalScale(c.child.scale);
    rt::SceneObject* newParent = Chain(scene, c.to);
    // The world values must be read before SetParent, since they are what the move has to
    // preserve.
    const rt::Affine2 world = child.LocalToWorld();
    const float rotation = child.Rotation();
    const rt::Vec3 scale = child.LossyScale();

    child.SetParent(newParent);
    EXPECT_EQ(child.Parent(), newParent);
    ExpectSameMatrix(child.LocalToWorld(), world);
    // The matrix alone does not settle these two: a half turn with scale (1, 1) gives the same
    // matrix as no turn with scale (-1, -1). Rotation and scale are therefore compared separately.
    EXPECT_NEAR(child.Rotation(), rotation, kTolerance);
    ExpectNear(child.LossyScale(), scale);
}

// kTurned and kTurnedBack scale x and y alike, so a child at any angle under them keeps its axes
// at right angles and can be expressed as position, rotation and scale. kStretched does not, so it
// is paired only with children turned by multiples of 90 degrees.
const Pose kTurned{{1.0f, 2.0f, 0.0f}, 30.0f, {2.0f, 2.0f, 1.0f}};
const Pose kTurnedBack{{-3.0f, 0.5f, 0.0f}, -75.0f, {0.5f, 0.5f, 1.0f}};
const Pose kStretched{{0.0f, 1.0f, 0.0f}, 0.0f, {2.0f, 1.0f, 1.0f}};
const Pose kChild{{0.5f, -1.0f, 0.0f}, 20.0f, {1.5f, 0.5f, 1.0f}};

// Across the stretched parent's axes, the child's local y lies along the parent's x, which is
// doubled. Its local scale must become (1, 0.5), whereas along the axes it becomes (0.5, 1). In
// the last case the child at (1, 1) is scaled to (1, 3) and turned to (-3, 1), which becomes its
// local position at top level, with scale (1, 3).
INSTANTIATE_TEST_SUITE_P(
    SceneObject, ReparentTest,
    ::testing::Values(
        Reparenting{"TopLevelToTurnedAndScaled", {}, {kTurned}, kChild},
        Reparenting{"TurnedAndScaledToTopLevel", {kTurned}, {}, kChild},
        Reparenting{"NestedToTopLevel", {kTurnedBack, kTurned}, {}, kChild},
        Reparenting{"TopLevelToNested", {}, {kTurned, kTurnedBack}, kChild},
        Reparenting{"BetweenTwoTransformedParents", {kTurned}, {kTurnedBack, kTurned}, kChild},
        Reparenting{"IntoStretchedParentAlongItsAxes", {}, {kStretched}, {{}, 180.0f, kUnit}},
        Reparenting{"IntoStretchedParentAcrossItsAxes", {}, {kStretched}, {{}, 90.0f, kUnit}},
        Reparenting{"OutOfTurnedStretchedParent",
                    {{{}, 90.0f, {1.0f, 3.0f, 1.0f}}},
                    {},
                    {{1.0f, 1.0f, 0.0f}, 0.0f, kUnit}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectTest, ParentingUnderItsOwnDescendantIsRefused) {
    rt::SceneObject& root = scene.CreateObject("Root");
    rt::SceneObject& leaf = scene.CreateObject("Leaf", &scene.CreateObject("Mid", &root));
    // Accepting this would close a loop of parents that no root leads to. The call leaves the tree
    // unchanged, and an object counts as its own descendant, so the next call is refused too.
    root.SetParent(&leaf);
    root.SetParent(&root);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_THAT(scene.Roots(), ElementsAre(&root));
}

TEST_F(SceneObjectTest, ParentingMovesTheObjectBetweenChildLists) {
    rt::SceneObject& a = scene.CreateObject("A");
    rt::SceneObject& b = scene.CreateObject("B");
    rt::SceneObject& item = scene.CreateObject("Item", &a);
    item.SetParent(&b);
    EXPECT_TRUE(a.Children().empty());
    EXPECT_THAT(b.Children(), ElementsAre(&item));
    item.SetParent(nullptr);
    EXPECT_TRUE(b.Children().empty());
    // An object that loses its parent joins the end of the root list, behind the older roots.
    EXPECT_THAT(scene.Roots(), ElementsAre(&a, &b, &item));
}

struct Move {
    const char* name;
    Pose parent;
    Pose self;
    // The step passed to Translate, along the object's own rotated axes.
    rt::Vec3 by;
    // The expected change of the world position.
    rt::Vec3 worldDelta;
};

class TranslateTest : public SceneFixture, public ::testing::WithParamInterface<Move> {};

TEST_P(TranslateTest, MovesAlongTheRotatedAxesInWorldUnits) {
    const Move& c = GetParam();
    rt::SceneObject& object = scene.CreateObject("Object", Chain(scene, {c.parent}));
    object.SetLocalPosition(c.self.position);
    object.SetLocalRotation(c.self.rotation);
    object.SetLocalScale(c.self.scale);
    // Comparing the difference keeps the starting position out of the expected values.
    const rt::Vec3 before = object.Position();
    object.Translate(c.by);
    ExpectNear(object.Position() - before, c.worldDelta);
}

// Only rotation affects the step, never scale. Turned by 90 degrees and scaled by 3, (1, 0) still
// moves by (0, 1), one unit long. Under a parent turned by 90, the two turns add up to 180 and (1,
// 1) becomes (-1, -1). At 45 degrees, (2, 0) gives about 1.414 on both axes, and the parent's
// stretch of 4 neither lengthens nor tilts it.
INSTANTIATE_TEST_SUITE_P(
    SceneObject, TranslateTest,
    ::testing::Values(Move{"Unturned", {}, {}, {1.0f, 2.0f, 0.0f}, {1.0f, 2.0f, 0.0f}},
                      Move{"TurnedAndScaled",
                           {},
                           {{}, 90.0f, {3.0f, 3.0f, 1.0f}},
                           {1.0f, 0.0f, 0.0f},
                           {0.0f, 1.0f, 0.0f}},
                      Move{"UnderTurnedScaledParent",
                           {{2.0f, 0.0f, 0.0f}, 90.0f, {2.0f, 2.0f, 1.0f}},
                           {{}, 90.0f, kUnit},
                           {1.0f, 1.0f, 0.0f},
                           {-1.0f, -1.0f, 0.0f}},
                      Move{"UnderStretchedParent",
                           {{}, 0.0f, {4.0f, 1.0f, 1.0f}},
                           {{}, 45.0f, kUnit},
                           {2.0f, 0.0f, 0.0f},
                           {1.41421356f, 1.41421356f, 0.0f}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneObjectTest, InverseTransformPointUndoesPositionRotationAndScale) {
    rt::SceneObject& object = scene.CreateObject("Object");
    object.SetPosition({1.0f, 2.0f, 0.0f});
    object.SetRotation(90.0f);
    object.SetLocalScale({2.0f, 2.0f, 1.0f});
    // Worked backwards: (1, 4) less the position is (0, 2), turned back by 90 degrees it is (2,
    // 0), and halved by the scale it is (1, 0).
    ExpectNear(object.InverseTransformPoint({1.0f, 4.0f, 0.0f}), {1.0f, 0.0f, 0.0f});
    ExpectNear(object.InverseTransformPoint({-1.0f, 2.0f, 0.0f}), {0.0f, 1.0f, 0.0f});

    rt::SceneObject& nested = scene.CreateObject("Nested", Chain(scene, {kTurned, kTurnedBack}));
    nested.SetLocalPosition({0.25f, -4.0f, 0.0f});
    nested.SetLocalRotation(-140.0f);
    nested.SetLocalScale({1.5f, 0.25f, 1.0f});
    // No expected values are worked out for the nested chain; the two conversions only have to
    // undo each other, in both orders.
    for (const rt::Vec3 p : {rt::Vec3{0.0f, 0.0f}, rt::Vec3{3.0f, -7.5f}, rt::Vec3{-4.5f, 8.0f}}) {
        ExpectNear(nested.TransformPoint(nested.InverseTransformPoint(p)), p);
        ExpectNear(nested.InverseTransformPoint(nested.TransformPoint(p)), p);
    }
}

TEST_F(SceneObjectTest, LookupsByNameAndPath) {
    rt::SceneObject& sky = scene.CreateObject("Sky");
    rt::SceneObject& enemy = scene.CreateObject("Enemy", &sky);
    rt::SceneObject& sprite = scene.CreateObject("Sprite", &enemy);
    // A second root with the same name, and with a direct child called Sprite that the first Sky
    // lacks.
    rt::SceneObject& secondSky = scene.CreateObject("Sky");
    scene.CreateObject("Sprite", &secondSky);

    // Among roots of the same name, the one created first is found.
    EXPECT_EQ(scene.Find("Sky"), &sky);
    EXPECT_EQ(scene.Find("Enemy"), nullptr);  // top level only
    EXPECT_EQ(sky.FindChild("Enemy"), &enemy);
    EXPECT_EQ(sky.FindChild("Sprite"), nullptr);  // direct children only
    EXPECT_EQ(scene.FindPath("Sky/Enemy/Sprite"), &sprite);
    EXPECT_EQ(scene.FindPath("Sky"), &sky);
    // The path follows the first Sky and does not go back to try the second, which does have a
    // Sprite.
    EXPECT_EQ(scene.FindPath("Sky/Sprite"), nullptr);
    EXPECT_EQ(scene.FindPath("Enemy"), nullptr);
    EXPECT_EQ(scene.FindPath(""), nullptr);
    EXPECT_EQ(sprite.Path(), "Sky/Enemy/Sprite");
}

TEST_F(SceneObjectTest, BehaviourInParentIsTheNearestOne) {
    Recorder& far = AddRecorded("Far");
    Recorder& near = AddRecorded("Near", &far.Object());
    rt::SceneObject& bare = scene.CreateObject("Bare", &near.Object());
    rt::SceneObject& leaf = scene.CreateObject("Leaf", &bare);
    // The search climbs past Bare, which has no Recorder, and stops at Near without going on to
    // Far.
    EXPECT_EQ(leaf.GetBehaviourInParent<Recorder>(), &near);
    // The search starts at the object itself, so its own behaviour wins over one on a parent.
    EXPECT_EQ(near.Object().GetBehaviourInParent<Recorder>(), &near);
    EXPECT_EQ(leaf.GetBehaviour<Recorder>(), nullptr);
    EXPECT_EQ(scene.CreateObject("Alone").GetBehaviourInParent<Recorder>(), nullptr);
}

TEST_F(SceneObjectTest, Tags) {
    rt::SceneObject& object = scene.CreateObject("Shot");
    // A new object has this tag until another is set. The comparison is case-sensitive, as the
    // last check shows.
    EXPECT_TRUE(object.CompareTag("Untagged"));
    object.SetTag("Bullet");
    EXPECT_TRUE(object.CompareTag("Bullet"));
    EXPECT_FALSE(object.CompareTag("bullet"));
}

}  // namespace
}  // namespace scenetest
