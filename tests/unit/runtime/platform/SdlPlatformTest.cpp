/*
 * Drives SdlPlatform through the real SDL library and compares what it reports with what SDL
 * itself says of the window. The first tests need no screen, as SDL's dummy video driver stands in
 * for one; the later ones open a window on an X display and skip themselves where there is none.
 * SDL picks its driver from environment variables as it starts, so every test has these in place
 * before it constructs a platform. Input tests work in frames: PollInput takes in SDL's events,
 * the test looks at the Input, and EndFrame comes before the next poll.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include "ScopedEnvironment.h"
#include "runtime/core/EventLog.h"
#include "runtime/core/Input.h"
#include "runtime/platform/sdl/SdlPlatform.h"

namespace rt {
namespace {

namespace fs = std::filesystem;
using ::testing::MatchesRegex;

constexpr const char* Title = "Stratoblast";

// SDL's own figure for the window's size, converted to floats so that it compares directly with
// ScreenSize.
Vec2 SdlWindowSize(SDL_Window* window) {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

TEST(SdlPlatformTest, NoDisplayIsOneClearError) {
    using Setting = std::optional<std::string>;
    struct Case {
        Setting driver;
        // In either field nullopt means that the variable is not set at all.
        Setting display;
    };
    // No driver named and no display: SDL itself would settle for an invisible window.
    const Case cases[] = {{"nonesuch", ":0"}, {"x11", std::nullopt}, {std::nullopt, std::nullopt}};
    for (const Case& c : cases) {
        ScopedEnvironment driver("SDL_VIDEODRIVER", c.driver);
        ScopedEnvironment display("DISPLAY", c.display);
        // Cleared in every case, since a Wayland session on the developer's desktop would
        // otherwise offer SDL a display and the last case could open a window.
        ScopedEnvironment wayland("WAYLAND_DISPLAY", std::nullopt);
        EventLog events;
        const std::string name = c.driver.value_or("(none)");
        try {
            SdlPlatform platform(events, {Title});
            // Reached only if the constructor did not throw. The failure is recorded without
            // leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "a window opened with driver " << name;
        } catch (const std::runtime_error& error) {
            // MatchesRegex has to match the whole message, so text before or after it fails too,
            // and the .+ demands some reason between the brackets.
            EXPECT_THAT(error.what(),
                        MatchesRegex(R"(no display available \(.+\); run with --headless)"))
                << "driver " << name;
        }
    }
}

class DummyVideoTest : public ::testing::Test {
protected:
    // As a fixture member it is set before the test body runs, and so before any platform there
    // starts SDL.
    ScopedEnvironment _driver{"SDL_VIDEODRIVER", "dummy"};
    EventLog _events;
};

TEST_F(DummyVideoTest, WindowHasTheAskedSizeAndTitle) {
    {
        // The inner block destroys this platform before the next one is built, so the test also
        // covers opening a second window in one process.
        SdlPlatform platform(_events, {Title});
        EXPECT_EQ(platform.ScreenSize(), (Vec2{540, 960}));
        EXPECT_STREQ(SDL_GetWindowTitle(platform.Window()), Title);
        EXPECT_TRUE(SDL_GetWindowFlags(platform.Window()) & SDL_WINDOW_RESIZABLE);
    }
    SdlPlatform platform(_events, {Title, 300, 400});
    EXPECT_EQ(platform.ScreenSize(), (Vec2{300, 400}));
    EXPECT_EQ(platform.ScreenSize(), SdlWindowSize(platform.Window()));
    Input input;
    platform.PollInput(input);
    EXPECT_FALSE(platform.Paused());
    EXPECT_FALSE(platform.QuitRequested());
}

TEST_F(DummyVideoTest, AWindowSdlRefusesAsLargerThanTheDisplaySaysSo) {
    // SDL refuses any side past 16384; its dummy display is 1024 x 768.
    try {
        SdlPlatform platform(_events, {Title, 20000, 400});
        ADD_FAILURE() << "a window of 20000x400 opened";
    } catch (const std::runtime_error& error) {
        EXPECT_THAT(error.what(), MatchesRegex("cannot open a window of 20000x400, larger than "
                                               "the display's [0-9]+x[0-9]+ \\(.+\\)"));
    }
    // The refused window must leave SDL usable: an ordinary size still opens in the same process.
    SdlPlatform platform(_events, {Title, 300, 400});
    EXPECT_EQ(platform.ScreenSize(), (Vec2{300, 400}));
}

TEST_F(DummyVideoTest, EventsQueuedInSdlReachTheInput) {
    SdlPlatform platform(_events, {Title});
    Input input;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // SDL copies the event into its queue, so the platform finds it at the next poll just like a
    // real key press.
    SDL_PushEvent(&key);
    platform.PollInput(input);
    EXPECT_TRUE(input.KeyPressed("Escape"));
    EXPECT_TRUE(platform.Paused());
    EXPECT_TRUE(platform.PauseReasons().Held());

    // No key-up was ever pushed, so the key still counts as down; KeyPressed must nevertheless
    // hold only in the frame in which the press arrived.
    input.EndFrame();
    platform.PollInput(input);
    EXPECT_FALSE(input.KeyPressed("Escape"));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    platform.PollInput(input);
    EXPECT_TRUE(platform.QuitRequested());
}

TEST_F(DummyVideoTest, APadPluggedInWhileTheGameRunsIsThePadUntilItIsUnplugged) {
    // SDL hears pads only for a window in focus, which the dummy driver's never is.
    ScopedEnvironment background("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1");
    SdlPlatform platform(_events, {Title});
    Input input;
    // Gives SDL up to 20 polls to deliver a change. EndFrame comes before each poll, so the
    // condition sees the Input right after the latest one; false means that it never held.
    const auto pollUntil = [&](auto done) {
        for (int poll = 0; poll < 20; ++poll) {
            input.EndFrame();
            platform.PollInput(input);
            if (done()) return true;
        }
        return false;
    };
    // One poll with no test pad attached, so that the pad arrives in a platform that is already
    // running.
    platform.PollInput(input);
    // SDL's virtual joystick stands in for a pad in the controller layer's own layout.
    SDL_VirtualJoystickDesc pad{};
    // SDL checks this field against the version it was built for and refuses the description if
    // they differ.
    pad.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    pad.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // With the full count of axes and buttons, the controller enum values serve directly as the
    // raw indices set below.
    pad.naxes = SDL_CONTROLLER_AXIS_MAX;
    pad.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    pad.name = "test pad";
    const int device = SDL_JoystickAttachVirtualEx(&pad);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test's own handle, through which it moves the virtual stick and button.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_NE(joystick, nullptr) << SDL_GetError();
    platform.PollInput(input);

    // The lowest value of a signed 16-bit axis, which must come out as exactly -1.0. Virtual
    // values take effect only when SDL next updates its joysticks, hence the polling.
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_A, 1);
    EXPECT_TRUE(pollUntil([&] {
        return input.PadAxisValue(PadAxis::LeftX) == -1.0f && input.PadButtonHeld(PadButton::A);
    }));
    EXPECT_EQ(input.LastDevice(), Input::Device::Pad);

    SDL_JoystickClose(joystick);
    ASSERT_EQ(SDL_JoystickDetachVirtual(device), 0) << SDL_GetError();
    // The test never released the button or centred the stick, so only the unplugging can bring
    // both back to rest.
    EXPECT_TRUE(pollUntil([&] {
        return !input.PadButtonHeld(PadButton::A) && input.PadAxisValue(PadAxis::LeftX) == 0.0f;
    }));
}

TEST_F(DummyVideoTest, LinksGoToTheSystemBrowser) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path folder =
        fs::temp_directory_path() / ("sdl-platform-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path opened = folder / "opened";
    {
        std::ofstream script(folder / "xdg-open");
        script << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << opened.string() << ".part\"\nmv \""
               << opened.string() << ".part\" \"" << opened.string() << "\"\n";
    }
    // A newly written file is not executable, and the search through PATH needs it to be.
    fs::permissions(folder / "xdg-open", fs::perms::owner_all);
    // The folder goes first so that its xdg-open is found before the system's; the old PATH stays
    // behind it because the script itself needs mv.
    ScopedEnvironment path("PATH", folder.string() + ":" + getenv("PATH"));

    SdlPlatform platform(_events, {Title});
    EXPECT_FALSE(platform.OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(platform.OpenUrl("https://example.org/a?b=c"));
    // The script runs in a process of its own, so its file may appear later. After 500 waits of 10
    // ms, about five seconds, the loop gives up and the comparison below fails on an empty string.
    for (int attempt = 0; attempt < 500 && !fs::exists(opened); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::ifstream result(opened);
    std::string url;
    std::getline(result, url);
    EXPECT_EQ(url, "https://example.org/a?b=c");
    fs::remove_all(folder);
}

/// A real window on the X display: runs only where DISPLAY is set (CTest gives it one
/// through xvfb-run), and drives the window with xdotool where that is installed.
class SdlWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, so the bodies can use _platform
        // without checking that it holds a value.
        if (getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
        _platform.emplace(_events, SdlPlatform::WindowSettings{Title});
    }

    static bool HaveXdotool() { return std::system("command -v xdotool >/dev/null 2>&1") == 0; }

    /// Runs xdotool on our window in the background, while the test pumps events.
    static void Xdotool(const std::string& actions) {
        // The anchors match the exact title, --sync waits for the window to appear, and %1 in the
        // actions is the first window found. Because of the final &, the status checked below
        // tells only that the shell started, not that xdotool succeeded.
        const std::string command = std::string("xdotool search --sync --onlyvisible --name '^") +
                                    Title + "$' " + actions + " >/dev/null 2>&1 &";
        ASSERT_EQ(std::system(command.c_str()), 0);
    }

    /// Polls events, a frame at a time, until `done` holds after a poll, for at most five
    /// seconds.
    template <class Condition>
    bool PumpUntil(Condition done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::chrono::steady_clock::now() < deadline) {
            // The condition is tested between the poll and EndFrame, while presses and releases of
            // this frame can still be read. On success EndFrame is not called, so the caller can
            // read them too.
            _platform->PollInput(_input);
            if (done()) return true;
            _input.EndFrame();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    EventLog _events;
    ScopedEnvironment _driver{"SDL_VIDEODRIVER", std::nullopt};
    // Optional because it may be built only once SetUp has found a display. Declared after _events
    // and _driver, it is destroyed before them.
    std::optional<SdlPlatform> _platform;
    Input _input;
};

TEST_F(SdlWindowTest, ScreenIsTheWindowInPixels) {
    EXPECT_EQ(_platform->ScreenSize(), (Vec2{540, 960}));
    EXPECT_EQ(_platform->ScreenSize(), SdlWindowSize(_platform->Window()));
}

// In the game's order: the player clicks as soon as the window can be seen, while the
// game still loads, and only then is the renderer made (which on X11 re-makes the window).
TEST_F(SdlWindowTest, ClickArrivesAsOnePressAndReleaseThoughTheRendererCameLater) {
    if (!HaveXdotool()) GTEST_SKIP() << "no xdotool";
    Xdotool("mousemove --window %1 100 200 mousedown 1 mouseup 1");
    // Time for the click to happen while nothing polls, so that its events are already waiting
    // when the renderer is made.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::unique_ptr<SDL_Renderer, void (*)(SDL_Renderer*)> renderer(
        SDL_CreateRenderer(_platform->Window(), -1, 0), SDL_DestroyRenderer);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    int presses = 0;
    std::optional<Vec2> pressedAt;
    // The condition also counts, once per poll. It looks for a press before a release, so a click
    // that arrives whole in one poll is still counted, and a repeated press would make the count
    // 2.
    ASSERT_TRUE(PumpUntil([&] {
        if (_input.PointerPressed()) {
            ++presses;
            pressedAt = _input.PointerPosition();
        }
        return _input.PointerReleased();
    }));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(pressedAt, (Vec2{100, 200}));
}

TEST_F(SdlWindowTest, ScreenSizeFollowsAResize) {
    if (!HaveXdotool()) GTEST_SKIP() << "no xdotool";
    Xdotool("windowsize %1 600 800");
    EXPECT_TRUE(PumpUntil([&] {
        return _platform->ScreenSize() == Vec2{600, 800};
    })) << "screen "
        << _platform->ScreenSize().x << " x " << _platform->ScreenSize().y;
    EXPECT_EQ(_platform->ScreenSize(), SdlWindowSize(_platform->Window()));
}

TEST_F(SdlWindowTest, F11TogglesFullScreen) {
    if (!HaveXdotool()) GTEST_SKIP() << "no xdotool";
    // The pointer goes into the window first, because without a window manager the keys can go to
    // whichever window lies under it.
    Xdotool("mousemove --window %1 10 10 key F11");
    EXPECT_TRUE(PumpUntil([&] { return _platform->FullScreen(); }));
    // This flag is made of several bits, one of them shared with ordinary full screen, so the
    // masked value is compared with the whole flag and not just with zero.
    EXPECT_THAT(SDL_GetWindowFlags(_platform->Window()) & SDL_WINDOW_FULLSCREEN_DESKTOP,
                SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_DisplayMode desktop{};
    ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
    const Vec2 desktopSize{static_cast<float>(desktop.w), static_cast<float>(desktop.h)};
    // The new size may arrive in a later event than the change of mode, so it gets a wait of its
    // own.
    EXPECT_TRUE(PumpUntil([&] { return _platform->ScreenSize() == desktopSize; }));

    Xdotool("key F11");
    EXPECT_TRUE(PumpUntil([&] { return !_platform->FullScreen(); }));
    EXPECT_TRUE(PumpUntil([&] {
        return _platform->ScreenSize() == Vec2{540, 960};
    })) << "screen "
        << _platform->ScreenSize().x << " x " << _platform->ScreenSize().y;
}

// Run under a display smaller than the window as well as under one it fits.
TEST(SdlWindowFitTest, AFittedWindowKeepsItsShapeInsideTheDisplaysUsableArea) {
    if (getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    ScopedEnvironment driver("SDL_VIDEODRIVER", std::nullopt);
    EventLog events;
    SdlPlatform platform(events, {Title, 540, 960, false, true});
    Input input;
    platform.PollInput(input);
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const Vec2 size = SdlWindowSize(platform.Window());
    EXPECT_EQ(platform.ScreenSize(), size);
    // The full size is expected only with 48 pixels to spare in height and 16 in width, that is
    // from a usable area of 556 x 1008 upwards.
    if (usable.h >= 960 + 48 && usable.w >= 540 + 16) {
        EXPECT_EQ(size, (Vec2{540, 960}));
        return;
    }
    // Room is left for the frame, and the shape is kept to the pixel.
    EXPECT_EQ(size.y, static_cast<float>(usable.h - 48));
    // With a usable height of 600 the window is 552 high, and 552 * 540 / 960 = 310.5 is rounded
    // down to a width of 310.
    EXPECT_EQ(size.x, std::floor(size.y * 540.0f / 960.0f));
    int x = 0;
    int y = 0;
    SDL_GetWindowPosition(platform.Window(), &x, &y);
    EXPECT_GE(y, usable.y);
    EXPECT_LE(y + static_cast<int>(size.y), usable.y + usable.h);
    EXPECT_GE(x, usable.x);
}

}  // namespace
}  // namespace rt
