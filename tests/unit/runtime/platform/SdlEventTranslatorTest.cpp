/*
 * Tests how SDL events become the game's input and the reasons for a pause. The tests build events
 * by hand, with no window, and feed them through SdlEventTranslator::Apply, then ask Input what
 * the game would see and PauseState whether the game stands still. A frame ends the previous one
 * before applying its events, so presses and releases can be checked until the next frame begins.
 * The two results are linked: while a tap is awaited, the press that resumes the game is kept from
 * Input, along with the rest of that press.
 */
#include <gtest/gtest.h>

#include <initializer_list>

#include "runtime/platform/sdl/SdlEventTranslator.h"

namespace rt {
namespace {

// `which` names the mouse: SDL_TOUCH_MOUSEID marks the mouse events SDL makes up from touches, and
// the default 0 stands for a real mouse.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event event{};
    event.button.type = type;
    event.button.which = which;
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.which = which;
    event.motion.x = x;
    event.motion.y = y;
    return event;
}

// SDL gives touch positions as fractions of the window, 0 to 1, not in pixels as for the mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

// A `repeat` other than 0 marks the events SDL sends while a key stays down.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0, Uint32 type = SDL_KEYDOWN) {
    SDL_Event event{};
    event.key.type = type;
    event.key.repeat = repeat;
    event.key.keysym.sym = key;
    return event;
}

SDL_Event KeyUp(SDL_Keycode key) {
    return Key(key, 0, SDL_KEYUP);
}

// `value` runs from -32768 to 32767. The function shares its name with an rt type, which the tests
// write as rt::PadAxis.
SDL_Event PadAxis(SDL_GameControllerAxis axis, Sint16 value) {
    SDL_Event event{};
    event.caxis.type = SDL_CONTROLLERAXISMOTION;
    event.caxis.axis = static_cast<Uint8>(axis);
    event.caxis.value = value;
    return event;
}

// Press and release differ by event type alone; the event's own state field is not filled in.
SDL_Event PadButton(SDL_GameControllerButton button, bool down) {
    SDL_Event event{};
    event.cbutton.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    event.cbutton.button = static_cast<Uint8>(button);
    return event;
}

// Names no particular controller, so the translator cannot tell from it which one has gone.
SDL_Event PadRemoved() {
    SDL_Event event{};
    event.cdevice.type = SDL_CONTROLLERDEVICEREMOVED;
    return event;
}

// For a size change, data1 and data2 are the new width and height; the other window events used
// here leave them at 0.
SDL_Event Window(SDL_WindowEventID what, int data1 = 0, int data2 = 0) {
    SDL_Event event{};
    event.window.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

class SdlEventTranslatorTest : public ::testing::Test {
protected:
    // With multi-touch off, a second finger must not disturb the pointer that the first one holds.
    void SetUp() override { _input.SetMultiTouchEnabled(false); }

    /// One frame's worth of events.
    void Frame(std::initializer_list<SDL_Event> events) {
        // Must come before the new events: ending the frame after them would clear the presses
        // that the test is about to check.
        _input.EndFrame();
        for (const SDL_Event& event : events) _translator.Apply(event, _input);
    }

    // The inner braces are the window size that touch fractions are multiplied by. The second
    // argument is left at its default, under which Escape toggles the pause.
    SdlEventTranslator _translator{{540.0f, 960.0f}};
    Input _input;
};

TEST_F(SdlEventTranslatorTest, LeftMouseButtonIsThePointer) {
    Frame({MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(_input.PointerPressed());
    EXPECT_FALSE(_input.PointerHeld());

    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 200)});
    EXPECT_TRUE(_input.PointerPressed());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{100, 200}));

    // The right button goes up at (0, 0) while the left is held. It neither releases the pointer
    // nor moves it there.
    Frame({MouseMotion(110, 220), MouseButton(SDL_MOUSEBUTTONUP, 0, 0, 0, SDL_BUTTON_RIGHT)});
    EXPECT_FALSE(_input.PointerPressed());
    EXPECT_TRUE(_input.PointerHeld());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{110, 220}));

    // The release carries its own position, which the pointer takes without a motion event before
    // it.
    Frame({MouseButton(SDL_MOUSEBUTTONUP, 120, 230)});
    EXPECT_TRUE(_input.PointerReleased());
    EXPECT_FALSE(_input.PointerHeld());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{120, 230}));
}

TEST_F(SdlEventTranslatorTest, TouchIsNotCountedAgainAsItsSyntheticMouse) {
    // The touch lands at 0.5 * 540 = 270 and 0.25 * 960 = 240, and the made-up mouse press follows
    // at the same point, as a second report of one touch.
    Frame({Finger(SDL_FINGERDOWN, 3, 0.5f, 0.25f),
           MouseButton(SDL_MOUSEBUTTONDOWN, 270, 240, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(_input.PointerPressed());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 240}));

    // If these were heeded, the pointer would jump to (10, 10) and be released with the finger
    // still down.
    Frame({MouseMotion(10, 10, SDL_TOUCH_MOUSEID),
           MouseButton(SDL_MOUSEBUTTONUP, 10, 10, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(_input.PointerHeld());
    EXPECT_FALSE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 240}));

    Frame({Finger(SDL_FINGERUP, 3, 0.5f, 0.5f)});
    EXPECT_TRUE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 480}));

    // Ignored even with no finger down, so the filter goes by the mouse id and not by whether a
    // touch is under way.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_TOUCH_MOUSEID)});
    EXPECT_FALSE(_input.PointerPressed());
}

TEST_F(SdlEventTranslatorTest, SecondFingerIsIgnoredUntilTheFirstLifts) {
    // The first finger sets the pointer to 0.1 * 540 = 54 and 0.1 * 960 = 96; the second, in the
    // same frame, does not move it.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f), Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f)});
    EXPECT_EQ(_input.PointerPosition(), (Vec2{54, 96}));

    Frame({Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f), Finger(SDL_FINGERUP, 2, 0.8f, 0.8f)});
    EXPECT_TRUE(_input.PointerHeld());
    EXPECT_FALSE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{54, 96}));

    Frame({Finger(SDL_FINGERMOTION, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 480}));
}

// SDL may number a finger 0, so that number must not be confused with the mouse: here the finger
// goes down and up while the mouse button stays held.
TEST_F(SdlEventTranslatorTest, TouchFingerZeroIsNotTheMouse) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), Finger(SDL_FINGERDOWN, 0, 0.9f, 0.9f),
           Finger(SDL_FINGERUP, 0, 0.9f, 0.9f)});
    EXPECT_TRUE(_input.PointerHeld());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{100, 100}));
}

TEST_F(SdlEventTranslatorTest, TouchPositionsFollowTheWindowSize) {
    // Events apply in order, so the new size already counts for the touch behind it: 0.5 * 1080 =
    // 540 and 0.25 * 1920 = 480.
    Frame(
        {Window(SDL_WINDOWEVENT_SIZE_CHANGED, 1080, 1920), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f)});
    EXPECT_EQ(_translator.WindowSize(), (Vec2{1080, 1920}));
    EXPECT_EQ(_input.PointerPosition(), (Vec2{540, 480}));
}

TEST_F(SdlEventTranslatorTest, EscapeIsReportedAndTogglesThePause) {
    Frame({Key(SDLK_ESCAPE)});
    EXPECT_TRUE(_input.KeyPressed("Escape"));
    EXPECT_TRUE(_translator.PauseReasons().Paused());

    // A repeat is no fresh press, so holding Escape down leaves the pause as it is.
    Frame({Key(SDLK_ESCAPE, 1), Key(SDLK_ESCAPE, 1)});
    EXPECT_FALSE(_input.KeyPressed("Escape"));
    EXPECT_TRUE(_translator.PauseReasons().Paused());

    Frame({Key(SDLK_ESCAPE)});
    EXPECT_FALSE(_translator.PauseReasons().Paused());
}

TEST_F(SdlEventTranslatorTest, F11AsksForFullScreenOncePerOddNumberOfPresses) {
    Frame({Key(SDLK_F11)});
    EXPECT_TRUE(_input.KeyPressed("F11"));
    EXPECT_TRUE(_translator.TakeFullScreenToggle());
    // Taking the request also clears it, so one press switches the window once.
    EXPECT_FALSE(_translator.TakeFullScreenToggle());

    // Two real presses cancel out. Had the repeat counted, there would be three and a toggle would
    // be due.
    Frame({Key(SDLK_F11), Key(SDLK_F11, 1), Key(SDLK_F11)});
    EXPECT_FALSE(_translator.TakeFullScreenToggle());
}

TEST_F(SdlEventTranslatorTest, WindowStatePausesAndQuits) {
    struct Case {
        SDL_WindowEventID event;
        bool paused, minimised, awaitsTap;
    };
    // One translator goes through the whole sequence, so each row builds on the state the row
    // before it left. The first loss comes before any focus and is lifted by the gain; the second
    // comes after it and then waits for a tap. Hiding counts as minimising, and showing or
    // maximising undoes it.
    const Case sequence[] = {
        // Under a bare X server the window may lose a focus it never had.
        {SDL_WINDOWEVENT_FOCUS_LOST, true, false, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, false, false, false},
        {SDL_WINDOWEVENT_FOCUS_LOST, true, false, false},
        {SDL_WINDOWEVENT_FOCUS_GAINED, true, false, true},
        {SDL_WINDOWEVENT_MINIMIZED, true, true, false},
        {SDL_WINDOWEVENT_RESTORED, true, false, true},
        {SDL_WINDOWEVENT_HIDDEN, true, true, false},
        {SDL_WINDOWEVENT_SHOWN, true, false, true},
        {SDL_WINDOWEVENT_MINIMIZED, true, true, false},
        {SDL_WINDOWEVENT_MAXIMIZED, true, false, true},
    };
    for (const Case& c : sequence) {
        Frame({Window(c.event)});
        const PauseState& pause = _translator.PauseReasons();
        EXPECT_EQ(pause.Paused(), c.paused) << "after window event " << c.event;
        EXPECT_EQ(pause.Minimised(), c.minimised) << "after window event " << c.event;
        EXPECT_EQ(pause.AwaitsTap(), c.awaitsTap) << "after window event " << c.event;
    }
    EXPECT_FALSE(_translator.QuitRequested());

    Frame({Window(SDL_WINDOWEVENT_CLOSE)});
    EXPECT_TRUE(_translator.QuitRequested());
}

/// A press, a drag and a release at window point (x, y), by mouse or by touch.
struct Pointer {
    const char* name;
    SDL_Event (*press)(int x, int y);
    SDL_Event (*move)(int x, int y);
    SDL_Event (*release)(int x, int y);
};

// Turns a window point into fractions, which the translator turns back: x = 270 gives 0.5 and then
// 270 again. The fixed finger id makes press, move and release one touch.
SDL_Event TouchAt(Uint32 type, int x, int y) {
    return Finger(type, 7, static_cast<float>(x) / 540.0f, static_cast<float>(y) / 960.0f);
}

// The lambdas capture nothing, so they convert to the plain function pointers in Pointer.
const Pointer Pointers[] = {
    {"mouse", [](int x, int y) { return MouseButton(SDL_MOUSEBUTTONDOWN, x, y); },
     [](int x, int y) { return MouseMotion(x, y); },
     [](int x, int y) { return MouseButton(SDL_MOUSEBUTTONUP, x, y); }},
    {"touch", [](int x, int y) { return TouchAt(SDL_FINGERDOWN, x, y); },
     [](int x, int y) { return TouchAt(SDL_FINGERMOTION, x, y); },
     [](int x, int y) { return TouchAt(SDL_FINGERUP, x, y); }},
};

TEST_F(SdlEventTranslatorTest, ATapResumesAndNeverReachesTheGame) {
    for (const Pointer& pointer : Pointers) {
        SCOPED_TRACE(pointer.name);
        // New for each pointer, so each round starts unpaused. `_input` is shared between the
        // rounds, so a round has to release what it presses.
        SdlEventTranslator translator{{540.0f, 960.0f}};
        const auto frame = [&](std::initializer_list<SDL_Event> events) {
            _input.EndFrame();
            for (const SDL_Event& event : events) translator.Apply(event, _input);
        };
        // Away and back: paused until the tap, which comes while the window is usable.
        frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
               Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
        ASSERT_TRUE(translator.PauseReasons().AwaitsTap());

        // The press lifts the pause but is kept from the game, which would otherwise act on a tap
        // meant for the notice.
        frame({pointer.press(100, 200)});
        EXPECT_FALSE(translator.PauseReasons().Paused());
        EXPECT_FALSE(_input.PointerPressed());
        EXPECT_FALSE(_input.PointerHeld());

        // The rest of that press is swallowed as well; a lone release would look to the game like
        // the end of a tap it never saw begin.
        frame({pointer.move(150, 300), pointer.release(150, 300)});
        EXPECT_FALSE(_input.PointerHeld());
        EXPECT_FALSE(_input.PointerReleased());

        // The next tap is the game's.
        frame({pointer.press(270, 480)});
        EXPECT_TRUE(_input.PointerPressed());
        EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 480}));
        frame({pointer.release(270, 480)});
        EXPECT_TRUE(_input.PointerReleased());

        // Escape holds the pause the same way.
        frame({Key(SDLK_ESCAPE), pointer.press(10, 10)});
        EXPECT_FALSE(translator.PauseReasons().Paused());
        EXPECT_FALSE(_input.PointerPressed());
        // Ends the swallowed press, so nothing is left down when the next pointer has its turn.
        frame({pointer.release(10, 10)});
    }
}

TEST_F(SdlEventTranslatorTest, OnlyATapOnTheUsableWindowResumes) {
    // The window had the focus before it was minimised, so the pause is held, and neither a click
    // nor a touch lifts it while the window is minimised.
    Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_MINIMIZED),
           MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10), MouseButton(SDL_MOUSEBUTTONUP, 10, 10),
           Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f), Finger(SDL_FINGERUP, 1, 0.5f, 0.5f)});
    EXPECT_TRUE(_translator.PauseReasons().Paused());
    EXPECT_TRUE(_translator.PauseReasons().Held());

    // The window is usable again, but none of these counts as a tap: F11, a repeated Escape, the
    // right button, or a mouse press made up from a touch.
    Frame({Window(SDL_WINDOWEVENT_RESTORED), Key(SDLK_F11), Key(SDLK_ESCAPE, 1),
           MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_RIGHT),
           MouseButton(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID)});
    EXPECT_TRUE(_translator.PauseReasons().AwaitsTap());
}

TEST_F(SdlEventTranslatorTest, TheResumingFingerIsSwallowedUntilItLifts) {
    Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Key(SDLK_ESCAPE),
           Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f)});
    // The finger that resumed is still down, and its id is what the following frames depend on.
    ASSERT_FALSE(_translator.PauseReasons().Paused());

    // Another finger while the resuming one is down is the game's.
    Frame({Finger(SDL_FINGERDOWN, 2, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 1, 0.9f, 0.9f)});
    EXPECT_TRUE(_input.PointerPressed());
    // Finger 2 is at 0.5 * 540 = 270 and 0.5 * 960 = 480; the move of finger 1 to 0.9 was
    // swallowed.
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 480}));
    Frame({Finger(SDL_FINGERUP, 2, 0.5f, 0.5f)});
    EXPECT_TRUE(_input.PointerReleased());

    // The resuming finger's lift went unheard; touching again with its id is a new touch.
    Frame({Finger(SDL_FINGERDOWN, 1, 0.25f, 0.25f)});
    // If the id were still marked as swallowed, this touch would be lost to the game.
    EXPECT_TRUE(_input.PointerPressed());
    Frame({Finger(SDL_FINGERMOTION, 1, 0.5f, 0.25f), Finger(SDL_FINGERUP, 1, 0.5f, 0.25f)});
    EXPECT_TRUE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{270, 240}));
}

TEST_F(SdlEventTranslatorTest, QuitEventAsksToQuit) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Frame({quit});
    EXPECT_TRUE(_translator.QuitRequested());
}

TEST_F(SdlEventTranslatorTest, LosingFocusReleasesAHeldMouse) {
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100), MouseMotion(150, 160)});
    // The button's release may go to another window, so losing the focus ends the press here, at
    // the last known position (150, 160).
    Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    EXPECT_TRUE(_input.PointerReleased());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{150, 160}));

    // The late release must not count a second time. This window had no focus before the loss, so
    // the gain lifts the pause at once and no tap is awaited.
    Frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), MouseButton(SDL_MOUSEBUTTONUP, 10, 10)});
    EXPECT_FALSE(_input.PointerReleased());

    // With no tap awaited, the press goes straight to the game and is not used up by resuming.
    Frame({MouseButton(SDL_MOUSEBUTTONDOWN, 20, 30)});
    EXPECT_TRUE(_input.PointerPressed());
    EXPECT_EQ(_input.PointerPosition(), (Vec2{20, 30}));
}

TEST_F(SdlEventTranslatorTest, KeysReachTheGameByNameHeldUntilTheyGoUp) {
    // The game asks for keys by name, not by SDL code: SDLK_a is "A" and SDLK_LSHIFT is "Left
    // Shift".
    Frame({Key(SDLK_LEFT), Key(SDLK_LSHIFT), Key(SDLK_a)});
    EXPECT_TRUE(_input.KeyPressed("Left"));
    EXPECT_TRUE(_input.KeyHeld("Left Shift"));
    EXPECT_TRUE(_input.KeyHeld("A"));

    // A held key's repeats are no presses.
    Frame({Key(SDLK_LEFT, 1), KeyUp(SDLK_a)});
    EXPECT_FALSE(_input.KeyPressed("Left"));
    EXPECT_TRUE(_input.KeyHeld("Left"));
    EXPECT_FALSE(_input.KeyHeld("A"));

    // The keys' releases go to the window that has the focus now.
    Frame({Window(SDL_WINDOWEVENT_FOCUS_LOST)});
    // Without this, a key let go while another window has the focus would stay held in the game.
    EXPECT_FALSE(_input.KeyHeld("Left"));
    EXPECT_FALSE(_input.KeyHeld("Left Shift"));
}

TEST_F(SdlEventTranslatorTest, ControllersAreThePadAndLetGoWhenOneGoes) {
    // Both ends of the uneven range reach full deflection: -32768 gives exactly -1 and 32767
    // exactly 1. The 16384 in between is not quite half of 32767, hence the tolerance on LeftY.
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, -32768), PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 16384),
           PadAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767),
           PadButton(SDL_CONTROLLER_BUTTON_START, true)});
    EXPECT_EQ(_input.PadAxisValue(rt::PadAxis::LeftX), -1.0f);
    EXPECT_NEAR(_input.PadAxisValue(rt::PadAxis::LeftY), 0.5f, 1e-4f);
    EXPECT_EQ(_input.PadAxisValue(rt::PadAxis::RightTrigger), 1.0f);
    EXPECT_TRUE(_input.PadButtonPressed(rt::PadButton::Start));

    Frame(
        {PadButton(SDL_CONTROLLER_BUTTON_START, false), PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_FALSE(_input.PadButtonHeld(rt::PadButton::Start));
    EXPECT_TRUE(_input.PadButtonHeld(rt::PadButton::A));

    // No release events come from a controller that is gone, so its buttons and axes are let go
    // here; a stick left at -1 would keep steering.
    Frame({PadRemoved()});
    EXPECT_FALSE(_input.PadButtonHeld(rt::PadButton::A));
    EXPECT_EQ(_input.PadAxisValue(rt::PadAxis::LeftX), 0.0f);
    EXPECT_EQ(_input.PadAxisValue(rt::PadAxis::RightTrigger), 0.0f);
}

TEST_F(SdlEventTranslatorTest, AGameWithAPauseOfItsOwnGetsEscapeAsAKeyOnly) {
    // The false turns off Escape's hold on the pause; the key itself still reaches Input.
    SdlEventTranslator translator{{540.0f, 960.0f}, false};
    _input.EndFrame();
    translator.Apply(Key(SDLK_ESCAPE), _input);
    EXPECT_TRUE(_input.KeyPressed("Escape"));
    EXPECT_FALSE(translator.PauseReasons().Paused());
}

TEST_F(SdlEventTranslatorTest, AKeyOrAPadButtonResumesAndIsSwallowedButAModifierIsNot) {
    SdlEventTranslator translator{{540.0f, 960.0f}, false};
    const auto frame = [&](std::initializer_list<SDL_Event> events) {
        _input.EndFrame();
        for (const SDL_Event& event : events) translator.Apply(event, _input);
    };
    // The focus must be gained once before it is lost, or the loss would not hold the pause and no
    // tap would be awaited.
    const auto leaveAndComeBack = [&] {
        frame({Window(SDL_WINDOWEVENT_FOCUS_GAINED), Window(SDL_WINDOWEVENT_FOCUS_LOST),
               Window(SDL_WINDOWEVENT_FOCUS_GAINED)});
        // Inside a lambda a failed ASSERT leaves just the lambda, so the test itself would carry
        // on.
        ASSERT_TRUE(translator.PauseReasons().AwaitsTap());
    };
    leaveAndComeBack();
    // What the switch back to the window brings down resumes nothing.
    frame({Key(SDLK_LALT), Key(SDLK_LSHIFT), Key(SDLK_F11)});
    EXPECT_TRUE(translator.PauseReasons().AwaitsTap());
    // An ordinary key resumes as a tap does, and its press is kept from the game in the same way.
    frame({Key(SDLK_RETURN)});
    EXPECT_FALSE(translator.PauseReasons().Paused());
    EXPECT_FALSE(_input.KeyPressed("Return"));
    // The key going up ends the swallowing, so a second press in the same frame is the game's.
    frame({KeyUp(SDLK_RETURN), Key(SDLK_RETURN)});
    EXPECT_TRUE(_input.KeyPressed("Return"));

    leaveAndComeBack();
    // The pad follows the same rule: the first press resumes, and the one after its release is
    // heard.
    frame({PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_FALSE(translator.PauseReasons().Paused());
    EXPECT_FALSE(_input.PadButtonPressed(rt::PadButton::A));
    frame({PadButton(SDL_CONTROLLER_BUTTON_A, false), PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_TRUE(_input.PadButtonPressed(rt::PadButton::A));
}

}  // namespace
}  // namespace rt
