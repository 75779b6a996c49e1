/*
 * Checks how a frame's anchors, pivot, position and size become a rectangle, and how a canvas maps
 * its units to a surface. The first test calls Place on a lone frame with a fixed parent; the
 * layout tests build a small scene, run Layout and then read the results through Rect, in that
 * order. Rectangles are x, y, width and height from the lower-left corner with y up, while surface
 * pixels have y down.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

struct FrameCase {
    const char* what;
    rt::Vec2 anchorMin, anchorMax, pivot, position, size;
    // What Place must return, in the same space as the parent, so the parent's own offset is
    // included.
    rt::UiRect expected;
};

TEST(RectFrameTest, PlacesItselfInItsParentByAnchorsPivotPositionAndSize) {
    // The parent sits off the origin and is not square, so a lost offset or swapped axes would
    // show up in the results.
    const rt::UiRect parent{10.0f, 20.0f, 200.0f, 100.0f};
    const FrameCase cases[] = {
        {"centred point anchor",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {40, 20},
         {90, 60, 40, 20}},
        {"lower-left pivot, moved up and right",
         {0, 0},
         {0, 0},
         {0, 0},
         {5, 7},
         {40, 20},
         {15, 27, 40, 20}},
        {"upper-right corner, pivot at its own corner",
         {1, 1},
         {1, 1},
         {1, 1},
         {-5, -5},
         {40, 20},
         {165, 95, 40, 20}},
        {"full stretch inset by 10 on every side",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -20},
         {20, 30, 180, 80}},
        {"top strip stretched across, 30 high",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 30},
         {10, 90, 200, 30}},
        {"pivot off centre moves the stretched span",
         {0, 0},
         {1, 0},
         {0, 0},
         {0, 10},
         {-100, 10},
         {10, 30, 100, 10}},
    };
    // Size is added to the span between the anchors, and the pivot fixes which point of the frame
    // is put in place. For the full stretch the width is 200 - 20 = 180 and the pivot point is x =
    // 10 + 100 = 110, so the left edge is 110 - 90 = 20.
    for (const FrameCase& c : cases) {
        rt::RectFrame frame;
        frame.anchorMin = c.anchorMin;
        frame.anchorMax = c.anchorMax;
        frame.pivot = c.pivot;
        frame.position = c.position;
        frame.size = c.size;
        EXPECT_EQ(frame.Place(parent), c.expected) << c.what;
    }
}

class CanvasLayoutTest : public UiTest {};

// Panel is inactive and Group has no frame, yet Item is still placed against Panel: 100 + 10 = 110
// and 200 + 20 = 220.
TEST_F(CanvasLayoutTest, FramesNestThroughObjectsWithoutFramesAndHiddenOnes) {
    rt::SceneObject& canvas = MakeCanvas();
    auto& own = canvas.AddComponent(std::make_unique<rt::RectFrame>());
    rt::SceneObject& panel = MakeFrame(canvas, "Panel", {100, 200}, {300, 400});
    panel.SetActive(false);
    rt::SceneObject& group = scene.CreateObject("Group", &panel);
    rt::SceneObject& item = MakeFrame(group, "Item", {10, 20}, {30, 40});
    auto& stretched =
        scene.CreateObject("Fill", &item).AddComponent(std::make_unique<rt::RectFrame>());
    // Anchors on opposite corners with a zero size make the frame equal to its parent, so Fill
    // must repeat Item's rectangle.
    stretched.anchorMin = {0, 0};
    stretched.anchorMax = {1, 1};
    stretched.size = {0, 0};

    ui.Layout(scene, Screen);
    EXPECT_EQ(own.Rect(), (rt::UiRect{0, 0, 540, 960}));
    EXPECT_EQ(item.GetComponent<rt::RectFrame>()->Rect(), (rt::UiRect{110, 220, 30, 40}));
    EXPECT_EQ(stretched.Rect(), (rt::UiRect{110, 220, 30, 40}));
}

// One surface size with the rectangles expected of the two frames anchored to the screen.
struct SurfaceCase {
    const char* what;
    rt::Vec2 surface;
    rt::UiRect screen;  // the whole surface in canvas units
    rt::UiRect topStrip;
};

// With anchorToScreen a frame is placed against the whole surface, expressed in canvas units,
// instead of its parent. On 432 x 960 the scale is 432 / 540 = 0.8, so the surface is 960 / 0.8 =
// 1200 units high and reaches 120 beyond the canvas at both ends. The strip's top is then at 1080
// and its lower edge at 1000.
TEST_F(CanvasLayoutTest, FramesAnchoredToTheScreenReachIntoTheBarsBesideTheReferenceArea) {
    rt::SceneObject& canvas = MakeCanvas();
    rt::SceneObject& panel = MakeFrame(canvas, "Panel", {100, 200}, {300, 400});
    auto& cover =
        scene.CreateObject("Cover", &panel).AddComponent(std::make_unique<rt::RectFrame>());
    cover.anchorMin = {0, 0};
    cover.anchorMax = {1, 1};
    cover.size = {0, 0};
    cover.anchorToScreen = true;
    auto& strip =
        scene.CreateObject("Strip", &canvas).AddComponent(std::make_unique<rt::RectFrame>());
    strip.anchorMin = {0, 1};
    strip.anchorMax = {1, 1};
    strip.pivot = {0.5f, 1};
    strip.size = {0, 80};
    strip.anchorToScreen = true;
    auto& inside =
        scene.CreateObject("Inside", &canvas).AddComponent(std::make_unique<rt::RectFrame>(strip));
    // The copy took over the strip's settings, this flag included, so it must be cleared here.
    // Inside then stays in the reference area on each surface.
    inside.anchorToScreen = false;

    const SurfaceCase cases[] = {
        {"9:16, no bars", {540, 960}, {0, 0, 540, 960}, {0, 880, 540, 80}},
        {"20:9 upright, bars above and below",
         {432, 960},
         {0, -120, 540, 1200},
         {0, 1000, 540, 80}},
        {"square window, bars left and right",
         {960, 960},
         {-210, 0, 960, 960},
         {-210, 880, 960, 80}},
    };
    for (const SurfaceCase& c : cases) {
        ui.Layout(scene, c.surface);
        EXPECT_EQ(cover.Rect(), c.screen) << c.what << ": the parent's frame plays no part";
        EXPECT_EQ(strip.Rect(), c.topStrip) << c.what;
        EXPECT_EQ(inside.Rect(), (rt::UiRect{0, 880, 540, 80})) << c.what;
    }
}

struct ScreenCase {
    rt::Vec2 screen;
    float scale;
    rt::Vec2 topLeft;  // the pixel of the canvas's upper-left corner
};

// The scale is the smaller of the two ratios of screen to reference size, and the space left over
// is split evenly. For 1080 x 1080 that is min(2, 1.125); the canvas is 540 * 1.125 = 607.5 pixels
// wide, which leaves (1080 - 607.5) / 2 = 236.25 on either side.
TEST(CanvasTest, FitsTheReferenceAreaWholeAndCentredOnAnyScreen) {
    rt::Canvas canvas;
    const ScreenCase cases[] = {
        {{540, 960}, 1.0f, {0, 0}},
        {{1080, 1920}, 2.0f, {0, 0}},
        {{1080, 1080}, 1.125f, {236.25f, 0}},  // wide: bars left and right
        {{720, 2000}, 4.0f / 3.0f, {0, 360}},  // tall: bars above and below
    };
    for (const ScreenCase& c : cases) {
        EXPECT_FLOAT_EQ(canvas.Scale(c.screen), c.scale);
        const rt::Vec2 corner = canvas.ToSurface({0, 960}, c.screen);
        EXPECT_FLOAT_EQ(corner.x, c.topLeft.x);
        EXPECT_FLOAT_EQ(corner.y, c.topLeft.y);
        // Going to pixels and back must return the same point; the tolerance allows for rounding
        // at scales such as 4/3.
        const rt::Vec2 back = canvas.FromSurface(canvas.ToSurface({135, 240}, c.screen), c.screen);
        EXPECT_NEAR(back.x, 135, 1e-3);
        EXPECT_NEAR(back.y, 240, 1e-3);
    }
    // y points up: the bottom row of pixels is the canvas's bottom edge.
    EXPECT_EQ(canvas.FromSurface({270, 960}, {540, 960}), (rt::Vec2{270, 0}));
}

}  // namespace
}  // namespace uitest
