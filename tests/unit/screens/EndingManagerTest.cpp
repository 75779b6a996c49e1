#include <gtest/gtest.h>

#include <functional>

#include "ShippedScreenFixture.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectFrame.h"

namespace screenstest {
namespace {

// The shipped ending scene, driven at twenty frames a second with its own tap: a finger
// down in one frame and up in the next, in the middle of the screen.
class EndingManagerTest : public ShippedScreenFixture {
protected:
    static constexpr double Dt = 0.05;

    EndingManagerTest() {
        Load("EndingScene");
        credits = scene.FindPath("Canvas/EndCreditsPanel")->GetComponent<rt::RectFrame>();
        fade = scene.FindPath("Canvas/FadePanel")->GetComponent<rt::Image>();
    }

    /// One frame; `tap` puts a finger down in it and lifts it in the next frame.
    void Frame(bool tap = false) {
        if (_fingerDown) services.input.FingerUp(0, {270.0f, 480.0f});
        _fingerDown = tap;
        if (tap) services.input.FingerDown(0, {270.0f, 480.0f});
        world.Step(Dt);
    }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += Dt) Frame();
    }

    rt::RectFrame* credits = nullptr;
    rt::Image* fade = nullptr;

private:
    bool _fingerDown = false;
};

TEST_F(EndingManagerTest, BeginFadesInPlaysTheEndingMusicAndScrollsTheCreditsFromBelow) {
    Frame();
    EXPECT_EQ(TakeEvents(), Lines{"music play 6"});
    EXPECT_FLOAT_EQ(credits->position.x, 0.0f);
    EXPECT_NEAR(credits->position.y, -114.0f + 100.0f * Dt, 1e-3f);
    EXPECT_LT(fade->color.a, 1.0f);
    Run(2.0);
    EXPECT_NEAR(credits->position.y, -114.0f + 100.0f * 2.05f, 1e-2f);
    EXPECT_NEAR(fade->color.a, 1.0f - 0.2f * 2.05f, 1e-3f);
}

TEST_F(EndingManagerTest, TapsWhileTheCreditsScrollAreIgnoredAndTheScrollStopsAtTheHeight) {
    Frame();
    TakeEvents();
    // Past the fade-in, so only the scroll holds the taps back.
    Run(6.0);
    ASSERT_LT(credits->position.y, credits->size.y);
    Frame(true);
    Frame();
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(fade->color.a, 0.0f);

    const double scrollSeconds = (credits->size.y - credits->position.y) / 100.0;
    Run(scrollSeconds + 0.2);
    const float rested = credits->position.y;
    EXPECT_GE(rested, credits->size.y);
    EXPECT_LT(rested, credits->size.y + 100.0f * Dt + 1e-3f);
    Run(1.0);
    EXPECT_EQ(credits->position.y, rested);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(scene.PendingLoad(), "");
}

TEST_F(EndingManagerTest, TapsDuringTheFadeInAreIgnoredEvenOnceTheCreditsHaveScrolled) {
    Frame();
    TakeEvents();
    // Credits shorter than their start, so the scroll is over at once.
    credits->size.y = -200.0f;
    Run(1.0);
    for (int i = 0; i < 3; ++i) {
        Frame(true);
        Run(1.0);
    }
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_GT(fade->color.a, 0.0f);
    Run(1.0);
    Frame(true);
    EXPECT_EQ(TakeEvents(), (Lines{"music fadeOut", "sound Tap"}));
}

TEST_F(EndingManagerTest, ATapAfterTheScrollFadesMusicAndScreenOutOnceAndReturnsToTheTitle) {
    Run(12.0);
    TakeEvents();
    Frame(true);
    EXPECT_EQ(TakeEvents(), (Lines{"music fadeOut", "sound Tap"}));
    Run(2.0);
    EXPECT_NEAR(fade->color.a, 0.2f * 2.0f, 0.2f * Dt + 1e-3f);
    Frame(true);
    Run(1.0);
    Frame(true);
    EXPECT_TRUE(TakeEvents().empty());
    EXPECT_EQ(scene.Name(), "EndingScene");
    // Once the fade is opaque the title replaces the scene and starts its music; nothing
    // else happened.
    Run(2.5);
    EXPECT_EQ(scene.Name(), "TitleScene");
    EXPECT_EQ(TakeEvents(), (Lines{"scene TitleScene", "music play 0"}));
}

TEST_F(EndingManagerTest, AKeyOrAPadButtonThatPressesOrGoesBackCountsAsTheTap) {
    const auto press = [this](const std::function<void(rt::Input&)>& down) {
        down(services.input);
        Frame();
        return TakeEvents();
    };
    Run(12.0);
    TakeEvents();
    EXPECT_EQ(press([](rt::Input& input) { input.KeyDown("W"); }), Lines{});
    EXPECT_EQ(press([](rt::Input& input) { input.SetPadButton(rt::PadButton::B, true); }),
              (Lines{"music fadeOut", "sound Tap"}));
    for (const char* key : {"Return", "Space", "Escape"}) {
        SCOPED_TRACE(key);
        Load("EndingScene");
        Run(12.0);
        TakeEvents();
        EXPECT_EQ(press([key](rt::Input& input) { input.KeyDown(key); }),
                  (Lines{"music fadeOut", "sound Tap"}));
        services.input.KeyUp(key);
    }
}

}  // namespace
}  // namespace screenstest
