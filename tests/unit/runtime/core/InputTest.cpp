// The pointer state per frame and which finger is the pointer; keys and the pad held from
// down to up; the commands menus obey; the device used last.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/Input.h"

namespace {

// The pointer state expected at one moment. Only x is kept, so a test that cares about y has to
// check the position itself.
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

// Pressed and released are marks of the frame in which the event arrived, and EndFrame clears
// them; held lasts until the finger lifts. The checks therefore come before the EndFrame that
// closes the frame.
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
    // The position outlives the touch: with no finger down, the pointer stays where the last one
    // lifted.
    ExpectPointer(input, {false, false, false, 35.0f});
    EXPECT_EQ(input.PointerPosition(), (rt::Vec2{35.0f, 45.0f}));

    // A tap inside one frame is both pressed and released.
    input.EndFrame();
    input.FingerDown(2, {5.0f, 5.0f});
    input.FingerUp(2, {6.0f, 5.0f});
    // Without an EndFrame between them the up does not wipe out the press. Held is already false,
    // and the position is that of the up event.
    ExpectPointer(input, {true, false, true, 6.0f});
}

// With multi-touch off, the first finger down stays the pointer until it lifts; events of other
// fingers change neither the state nor the position.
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
    // The release belongs to finger 1, at its own position 12. Finger 3 is still down but does not
    // inherit the pointer.
    ExpectPointer(input, {false, false, true, 12.0f});
    input.EndFrame();
    input.FingerMove(3, {55.0f, 0.0f});
    ExpectPointer(input, {false, false, false, 12.0f});
    input.FingerUp(3, {55.0f, 0.0f});
    // The same id may be the pointer again, because its up ended the touch that was ignored and
    // this down starts a new one.
    input.FingerDown(3, {60.0f, 0.0f});
    ExpectPointer(input, {true, true, false, 60.0f});
}

// With multi-touch on, the newest finger becomes the pointer and its down counts as a fresh press,
// even though the pointer was already held.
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
    // Finger 1 lost the pointer when finger 2 landed, so its move and up leave x at 90 and report
    // no release.
    ExpectPointer(input, {true, true, false, 90.0f});
}

TEST(InputTest, KeysAreHeldFromDownToUpAndPressedInTheirFirstFrame) {
    rt::Input input;
    input.KeyDown("Left");
    EXPECT_TRUE(input.KeyPressed("Left"));
    EXPECT_TRUE(input.KeyHeld("Left"));
    EXPECT_FALSE(input.KeyHeld("Right"));
    input.EndFrame();
    // A second down without an up is the same hold, not a new press.
    input.KeyDown("Left");
    EXPECT_FALSE(input.KeyPressed("Left"));
    EXPECT_TRUE(input.KeyHeld("Left"));
    input.KeyUp("Left");
    EXPECT_FALSE(input.KeyHeld("Left"));

    // A press and release inside one frame still counts as a press.
    input.EndFrame();
    input.KeyDown("Escape");
    input.KeyUp("Escape");
    EXPECT_TRUE(input.KeyPressed("Escape"));
    EXPECT_FALSE(input.KeyHeld("Escape"));
    input.EndFrame();
    EXPECT_FALSE(input.KeyPressed("Escape"));

    input.KeyDown("Up");
    input.KeyDown("Space");
    // This drops the keys without a KeyUp for each, so two keys held at once must both be let go.
    input.ReleaseKeys();
    EXPECT_FALSE(input.KeyHeld("Up"));
    EXPECT_FALSE(input.KeyHeld("Space"));
}

// Sticks are clamped to -1 to 1 and triggers to 0 to 1: an input of -2 is stored as -1, and a
// trigger's -0.5 as 0.
TEST(InputTest, ThePadHoldsItsAxesAndButtonsUntilItGoes) {
    rt::Input input;
    input.SetPadAxis(rt::PadAxis::LeftX, -2.0f);
    input.SetPadAxis(rt::PadAxis::RightTrigger, -0.5f);
    input.SetPadButton(rt::PadButton::A, true);
    EXPECT_EQ(input.PadAxisValue(rt::PadAxis::LeftX), -1.0f);
    EXPECT_EQ(input.PadAxisValue(rt::PadAxis::RightTrigger), 0.0f);
    EXPECT_TRUE(input.PadButtonPressed(rt::PadButton::A));
    input.EndFrame();
    input.SetPadButton(rt::PadButton::A, true);
    // Setting a button that is already down starts no new press, just as a repeated key down does
    // not.
    EXPECT_FALSE(input.PadButtonPressed(rt::PadButton::A));
    EXPECT_TRUE(input.PadButtonHeld(rt::PadButton::A));
    // An axis keeps its value across EndFrame; it changes when a new value is set or the pad is
    // released.
    EXPECT_EQ(input.PadAxisValue(rt::PadAxis::LeftX), -1.0f);

    input.ReleasePad();
    EXPECT_FALSE(input.PadButtonHeld(rt::PadButton::A));
    EXPECT_EQ(input.PadAxisValue(rt::PadAxis::LeftX), 0.0f);
}

// The match is exact in case as well: "LeftX" finds nothing, since SDL spells that axis "leftx". A
// name without a match gives nullopt and no default.
TEST(InputTest, PadNamesAreSdls) {
    EXPECT_EQ(rt::PadAxisNamed("righttrigger"), rt::PadAxis::RightTrigger);
    EXPECT_EQ(rt::PadButtonNamed("dpleft"), rt::PadButton::DpadLeft);
    EXPECT_EQ(rt::PadButtonNamed("touchpad"), rt::PadButton::Touchpad);
    EXPECT_EQ(rt::PadAxisNamed("LeftX"), std::nullopt);
    EXPECT_EQ(rt::PadButtonNamed(""), std::nullopt);
}

TEST(InputTest, KeysAndPadButtonsGiveTheMenusCommands) {
    using Command = rt::Input::Command;
    using Press = std::function<void(rt::Input&)>;
    const auto key = [](const char* name) -> Press {
        // The lambda keeps the bare pointer, which is fine for the string literals passed here but
        // would dangle for a temporary string.
        return [name](rt::Input& input) { input.KeyDown(name); };
    };
    const auto pad = [](rt::PadButton button) -> Press {
        return [button](rt::Input& input) { input.SetPadButton(button, true); };
    };
    struct Case {
        const char* name;
        Press press;
        std::vector<Command> commands;
    };
    // One input can give several commands, as Escape gives Back and Pause, or none, as W does. The
    // key B and the pad's b are different inputs: only the button means Back.
    const Case cases[] = {
        {"Up", key("Up"), {Command::Up}},
        {"dpup", pad(rt::PadButton::DpadUp), {Command::Up}},
        {"Down", key("Down"), {Command::Down}},
        {"dpdown", pad(rt::PadButton::DpadDown), {Command::Down}},
        {"Left", key("Left"), {Command::Left}},
        {"dpleft", pad(rt::PadButton::DpadLeft), {Command::Left}},
        {"Right", key("Right"), {Command::Right}},
        {"dpright", pad(rt::PadButton::DpadRight), {Command::Right}},
        {"Return", key("Return"), {Command::Submit}},
        {"Keypad Enter", key("Keypad Enter"), {Command::Submit}},
        {"Space", key("Space"), {Command::Submit}},
        {"a", pad(rt::PadButton::A), {Command::Submit}},
        {"Escape", key("Escape"), {Command::Back, Command::Pause}},
        {"b", pad(rt::PadButton::B), {Command::Back}},
        {"P", key("P"), {Command::Pause}},
        {"start", pad(rt::PadButton::Start), {Command::Pause}},
        {"W", key("W"), {}},
        {"B", key("B"), {}},
        {"x", pad(rt::PadButton::X), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Input for each case keeps a press from one row out of the next.
        rt::Input input;
        c.press(input);
        // All the commands in this list are checked for each row, not just the wanted ones, so a
        // row also fails when its input gives a command too many.
        for (const Command command : {Command::Up, Command::Down, Command::Left, Command::Right,
                                      Command::Submit, Command::Back, Command::Pause}) {
            const bool wanted =
                std::find(c.commands.begin(), c.commands.end(), command) != c.commands.end();
            EXPECT_EQ(input.CommandPressed(command), wanted)
                << rt::EnumNames(command)[static_cast<std::size_t>(command)];
        }
        input.EndFrame();
        // A command is true only in the frame of its press, although the key or button is still
        // down here.
        for (const Command command : c.commands) EXPECT_FALSE(input.CommandPressed(command));
    }
}

// A push counts when the axis reaches half way from below it, and once only: 0.3 gives nothing,
// 0.6 gives Down, and going on to 1.0 in the next frame gives nothing more. Positive y means Down.
TEST(InputTest, TheLeftStickPushesOnceAsItCrossesHalfWay) {
    using Command = rt::Input::Command;
    rt::Input input;
    input.SetPadAxis(rt::PadAxis::LeftY, 0.3f);
    EXPECT_FALSE(input.CommandPressed(Command::Down));
    input.SetPadAxis(rt::PadAxis::LeftY, 0.6f);
    EXPECT_TRUE(input.CommandPressed(Command::Down));
    input.EndFrame();
    input.SetPadAxis(rt::PadAxis::LeftY, 1.0f);
    EXPECT_FALSE(input.CommandPressed(Command::Down));
    // Straight across from down to up.
    input.SetPadAxis(rt::PadAxis::LeftY, -0.9f);
    // A jump from 1.0 to -0.9 never rests at the centre, yet it must count as a new push the other
    // way.
    EXPECT_TRUE(input.CommandPressed(Command::Up));
    // Exactly half way is enough to count.
    input.SetPadAxis(rt::PadAxis::LeftX, -0.5f);
    EXPECT_TRUE(input.CommandPressed(Command::Left));
    EXPECT_FALSE(input.CommandPressed(Command::Right));
    // The right stick moves no focus.
    input.EndFrame();
    input.SetPadAxis(rt::PadAxis::RightX, 1.0f);
    EXPECT_FALSE(input.CommandPressed(Command::Right));
}

TEST(InputTest, TheLastDeviceIsTheOneLastUsedOnPurpose) {
    using Device = rt::Input::Device;
    rt::Input input;
    EXPECT_EQ(input.LastDevice(), Device::None);
    input.KeyDown("A");
    EXPECT_EQ(input.LastDevice(), Device::Keyboard);
    // A stick resting off centre is no use of the pad.
    input.SetPadAxis(rt::PadAxis::LeftX, 0.1f);
    EXPECT_EQ(input.LastDevice(), Device::Keyboard);
    input.SetPadAxis(rt::PadAxis::LeftX, -0.7f);
    EXPECT_EQ(input.LastDevice(), Device::Pad);
    input.FingerDown(1, {0.0f, 0.0f});
    EXPECT_EQ(input.LastDevice(), Device::Pointer);
    input.SetPadButton(rt::PadButton::Y, true);
    EXPECT_EQ(input.LastDevice(), Device::Pad);
}

}  // namespace
