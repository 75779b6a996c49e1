// Which placed shapes overlap: circles and boxes, turned, offset and under scaled or turned
// parents, each case tried with either side listening.

#include "ContactFixture.h"

namespace contacttest {
namespace {

using rt::TriggerShape;
using rt::Vec3;

/// A shape on an object under a parent at the origin.
struct Placed {
    TriggerShape shape{};
    Vec3 position{};
    float rotation = 0.0f;
    Vec3 scale{1.0f, 1.0f, 1.0f};
    float parentRotation = 0.0f;
    Vec3 parentScale{1.0f, 1.0f, 1.0f};
};

struct OverlapCase {
    const char* name;
    Placed a;
    Placed b;
    bool overlap;
};

const TriggerShape kUnitCircle = TriggerShape::Circle(0.5f);
const TriggerShape kUnitBox = TriggerShape::Box({1.0f, 1.0f});
const TriggerShape kRod = TriggerShape::Box({2.0f, 0.2f});
const TriggerShape kDot = TriggerShape::Circle(0.1f);

const OverlapCase kCases[] = {
    {"circles apart", {kUnitCircle}, {kUnitCircle, {1.1f, 0.0f}}, false},
    {"circles crossing", {kUnitCircle}, {kUnitCircle, {0.6f, 0.6f}}, true},
    {"circles only touching", {kUnitCircle}, {kUnitCircle, {1.0f, 0.0f}}, false},
    {"circle on a turned rod", {kRod, {}, 45.0f}, {TriggerShape::Circle(0.2f), {0.6f, 0.6f}}, true},
    {"circle across a turned rod",
     {kRod, {}, 45.0f},
     {TriggerShape::Circle(0.2f), {0.6f, -0.6f}},
     false},
    {"circle near a box corner", {kUnitBox}, {TriggerShape::Circle(0.3f), {0.7f, 0.7f}}, true},
    {"circle off a box corner", {kUnitBox}, {TriggerShape::Circle(0.3f), {0.75f, 0.75f}}, false},
    {"circle inside a box", {TriggerShape::Box({4.0f, 4.0f})}, {kDot, {1.0f, -1.0f}}, true},
    {"box corner into a diamond", {kUnitBox, {}, 45.0f}, {kUnitBox, {1.15f, 0.0f}}, true},
    {"box beside a diamond", {kUnitBox, {}, 45.0f}, {kUnitBox, {1.25f, 0.0f}}, false},
    {"diamond near a box corner", {kUnitBox}, {kUnitBox, {0.8f, 0.8f}, 45.0f}, true},
    // Only the diamond's own axes separate these two.
    {"diamond off a box corner", {kUnitBox}, {kUnitBox, {1.2f, 1.2f}, 45.0f}, false},
    {"crossed rods", {kRod, {}, 45.0f}, {kRod, {1.2f, 0.0f}, -45.0f}, true},
    {"box stretched by its scale",
     {kUnitBox, {}, 0.0f, {3.0f, 1.0f, 1.0f}},
     {kDot, {1.4f, 0.0f}},
     true},
    {"box not stretched across",
     {kUnitBox, {}, 0.0f, {3.0f, 1.0f, 1.0f}},
     {kDot, {0.0f, 0.7f}},
     false},
    {"circle grown by its parent",
     {kUnitCircle, {1.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {2.0f, 2.0f, 1.0f}},
     {kDot, {2.9f, 0.0f}},
     true},
    {"circle takes the larger axis of an uneven scale",
     {kUnitCircle, {}, 0.0f, {1.0f, 3.0f, 1.0f}},
     {kDot, {1.5f, 0.0f}},
     true},
    {"turned, scaled parent carries the child",
     {kUnitCircle, {1.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 90.0f, {2.0f, 2.0f, 1.0f}},
     {kDot, {0.0f, 2.9f}},
     true},
    {"turned, scaled parent moved the child away",
     {kUnitCircle, {1.0f, 0.0f}, 0.0f, {1.0f, 1.0f, 1.0f}, 90.0f, {2.0f, 2.0f, 1.0f}},
     {kDot, {2.0f, 0.0f}},
     false},
    {"parent turn adds to the box's own",
     {kRod, {}, 30.0f, {1.0f, 1.0f, 1.0f}, 15.0f},
     {kDot, {0.7f, 0.7f}},
     true},
    {"circle offset turns with its object",
     {TriggerShape::Circle(0.5f, {2.0f, 0.0f}), {}, 90.0f},
     {kUnitCircle, {0.0f, 2.8f}},
     true},
    {"circle offset is turned away",
     {TriggerShape::Circle(0.5f, {2.0f, 0.0f}), {}, 90.0f},
     {kUnitCircle, {2.0f, 0.0f}},
     false},
    {"box offset scales with its object",
     {TriggerShape::Box({1.0f, 1.0f}, {1.0f, 0.0f}), {}, 180.0f, {2.0f, 2.0f, 1.0f}},
     {kDot, {-2.9f, 0.0f}},
     true},
    {"a shape with no area meets nothing", {TriggerShape::Box({0.0f, 2.0f})}, {kUnitCircle}, false},
};

class ShapeOverlapTest : public ContactFixture {
protected:
    rt::SceneObject& Build(const char* name, const Placed& placed) {
        rt::SceneObject& parent = scene.CreateObject(std::string(name) + "Parent");
        parent.SetLocalRotation(placed.parentRotation);
        parent.SetLocalScale(placed.parentScale);
        rt::SceneObject& object = Place(name, placed.shape, placed.position, &parent);
        object.SetLocalRotation(placed.rotation);
        object.SetLocalScale(placed.scale);
        return object;
    }
};

TEST_F(ShapeOverlapTest, MatchesTheGeometryWhicheverSideListens) {
    for (const OverlapCase& c : kCases) {
        for (const bool aListens : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (aListens ? ", a listens" : ", b listens"));
            scene.Clear();
            g_reports.clear();
            rt::SceneObject& a = Build("A", c.a);
            rt::SceneObject& b = Build("B", c.b);
            (aListens ? a : b).AddBehaviour<Recorder>();
            contacts.Step(scene);
            EXPECT_EQ(g_reports.size(), c.overlap ? 1u : 0u);
        }
    }
}

// A shape only searched against is first judged by a reach around its object (no exact
// form): it must find every pair its exact form finds. Swept across the edge of a listener,
// under parents that turn and stretch it unevenly, with offsets, near the origin and far
// from it, each place gives the same answer whether the shape is only searched against or
// listens itself (which always makes its exact form).
TEST_F(ShapeOverlapTest, ReachNeverHidesAPairTheShapeMakes) {
    const Placed shapes[] = {
        {TriggerShape::Box({0.4f, 0.2f}, {0.7f, -0.2f}),
         {},
         20.0f,
         {1.5f, 0.5f, 1.0f},
         30.0f,
         {3.0f, 0.5f, 1.0f}},
        {TriggerShape::Circle(0.3f, {-0.5f, 0.4f}),
         {},
         -70.0f,
         {0.5f, 2.0f, 1.0f},
         95.0f,
         {0.7f, 1.8f, 1.0f}},
        {kRod, {}, 45.0f, {1.0f, 1.0f, 1.0f}, 0.0f, {1.0f, 1.0f, 1.0f}},
        {TriggerShape::Circle(0.3f), {}, 10.0f, {1.0f, 1.0f, 1.0f}, 30.0f, {2.0f, 2.0f, 1.0f}},
    };
    for (const float origin : {0.0f, 10000.0f}) {
        for (const Placed& placed : shapes) {
            int overlapping = 0;
            for (int step = 0; step <= 400; ++step) {
                const Vec3 at{origin - 2.0f + 0.01f * static_cast<float>(step), origin};
                int found[2] = {};
                for (const bool sweptListens : {false, true}) {
                    scene.Clear();
                    g_reports.clear();
                    rt::SceneObject& edge =
                        Place("Edge", TriggerShape::Box({1.0f, 4.0f}), {origin, origin});
                    rt::SceneObject& moving = Build("Swept", placed);
                    moving.Parent()->SetLocalPosition(at);
                    (sweptListens ? moving : edge).AddBehaviour<Recorder>();
                    contacts.Step(scene);
                    found[sweptListens] = static_cast<int>(g_reports.size());
                }
                ASSERT_EQ(found[0], found[1]) << "origin " << origin << ", step " << step;
                overlapping += found[0];
            }
            // The sweep crosses the edge: some places overlap, some do not.
            EXPECT_GT(overlapping, 0);
            EXPECT_LT(overlapping, 401);
        }
    }
}

}  // namespace
}  // namespace contacttest
