// The pointer state per frame, and which finger is the pointer.

#include <gtest/gtest.h>

#include "runtime/core/Input.h"

namespace {

struct PointerState {
    bool pressed;
    bool held;
    bool released;
    float x;
};

void ExpectPointer(const rt::Input& input, PointerState expected) {
    EXPECT_EQ(input.PointerPressed(), expected.pressed);
    EXPECT_EQ(input.PointerHeld(), expected.held);
    EXPECT_EQ(input.PointerReleased(), expected.released);
    EXPECT_EQ(input.PointerPosition().x, expected.x);
}

TEST(InputTest, PressedHeldReleasedLastOneFrameEach) {
    rt::Input input;
    input.EndFrame();
    input.FingerDown(1, {10.0f, 20.0f});
    ExpectPointer(input, {true, true, false, 10.0f});
    input.EndFrame();
    input.FingerMove(1, {30.0f, 40.0f});
    ExpectPointer(input, {false, true, false, 30.0f});
    input.EndFrame();
    input.FingerUp(1, {35.0f, 45.0f});
    ExpectPointer(input, {false, false, true, 35.0f});
    input.EndFrame();
    ExpectPointer(input, {false, false, false, 35.0f});
    EXPECT_EQ(input.PointerPosition(), (rt::Vec2{35.0f, 45.0f}));

    // A tap inside one frame is both pressed and released.
    input.EndFrame();
    input.FingerDown(2, {5.0f, 5.0f});
    input.FingerUp(2, {6.0f, 5.0f});
    ExpectPointer(input, {true, false, true, 6.0f});
}

TEST(InputTest, SecondFingerIgnoredWithMultiTouchOff) {
    rt::Input input;
    input.SetMultiTouchEnabled(false);
    input.EndFrame();
    input.FingerDown(1, {10.0f, 0.0f});
    input.EndFrame();
    input.FingerDown(2, {90.0f, 0.0f});
    input.FingerMove(2, {95.0f, 0.0f});
    ExpectPointer(input, {false, true, false, 10.0f});
    input.EndFrame();
    input.FingerUp(2, {95.0f, 0.0f});
    ExpectPointer(input, {false, true, false, 10.0f});

    // The ignored finger stays ignored after the first one lifts, until it lifts itself.
    input.EndFrame();
    input.FingerDown(3, {50.0f, 0.0f});
    input.FingerUp(1, {12.0f, 0.0f});
    ExpectPointer(input, {false, false, true, 12.0f});
    input.EndFrame();
    input.FingerMove(3, {55.0f, 0.0f});
    ExpectPointer(input, {false, false, false, 12.0f});
    input.FingerUp(3, {55.0f, 0.0f});
    input.FingerDown(3, {60.0f, 0.0f});
    ExpectPointer(input, {true, true, false, 60.0f});
}

TEST(InputTest, NewFingerTakesOverWithMultiTouchOn) {
    rt::Input input;
    input.SetMultiTouchEnabled(true);
    input.EndFrame();
    input.FingerDown(1, {10.0f, 0.0f});
    input.EndFrame();
    input.FingerDown(2, {90.0f, 0.0f});
    ExpectPointer(input, {true, true, false, 90.0f});
    input.FingerMove(1, {15.0f, 0.0f});
    input.FingerUp(1, {15.0f, 0.0f});
    ExpectPointer(input, {true, true, false, 90.0f});
}

TEST(InputTest, KeysCountForTheirFrameOnly) {
    rt::Input input;
    input.EndFrame();
    input.KeyDown("Escape");
    EXPECT_TRUE(input.KeyPressed("Escape"));
    EXPECT_FALSE(input.KeyPressed("Return"));
    input.EndFrame();
    EXPECT_FALSE(input.KeyPressed("Escape"));
}

}  // namespace
