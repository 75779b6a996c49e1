/*
 * Steps a fade panel frame by frame and checks its image's alpha, its status and the callback
 * given with the request. FadeIn takes alpha down to 0 and FadeOut takes it up to 1. A fade that
 * has reached its end spends one tick in FadeFinish, and the next tick runs the callback and
 * returns to Wait. Requests are accepted only in Wait.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ScreensFixture.h"
#include "runtime/ui/Image.h"
#include "screens/FadePanelController.h"

namespace screenstest {
namespace {

class FadePanelTest : public ScreensFixture {
protected:
    FadePanelTest() {
        rt::SceneObject& object = scene.CreateObject("FadePanel");
        image = &object.AddComponent(std::make_unique<rt::Image>());
        // An alpha of 0.4 makes the panel's own change to opaque visible after the first frame.
        image->color = {0.1f, 0.2f, 0.3f, 0.4f};
        panel = &object.AddBehaviour<game::FadePanelController>();
        Frame(0.25);
    }

    std::string Status() { return EnumField(*panel, "_status"); }

    /// Runs frames of `dt` and checks the alpha and status after each; a finished fade sets
    /// its end alpha exactly.
    void ExpectSteps(double dt, const std::vector<std::pair<float, std::string>>& steps) {
        for (std::size_t i = 0; i < steps.size(); ++i) {
            Frame(dt);
            if (steps[i].second == "FadeFinish") {
                EXPECT_EQ(image->color.a, steps[i].first) << "tick " << i + 1;
            } else {
                EXPECT_NEAR(image->color.a, steps[i].first, 1e-6f) << "tick " << i + 1;
            }
            EXPECT_EQ(Status(), steps[i].second) << "tick " << i + 1;
        }
    }

    rt::Image* image = nullptr;
    game::FadePanelController* panel = nullptr;
    int finished = 0;
};

TEST_F(FadePanelTest, BeginMakesThePanelOpaqueKeepingItsColour) {
    EXPECT_EQ(image->color, (rt::Color{0.1f, 0.2f, 0.3f, 1.0f}));
    EXPECT_TRUE(panel->IsWait());
}

TEST_F(FadePanelTest, FadeOutAtQuarterSecondFramesTakesSixTicks) {
    image->color.a = 0.0f;
    panel->FadeOut(1.0f, [this] { ++finished; });
    EXPECT_FALSE(panel->IsWait());
    // The fourth tick brings alpha to 1 but the status is still FadeOut. The end is noticed on the
    // following tick, and the callback waits for the one after that, the sixth.
    ExpectSteps(0.25, {{0.25f, "FadeOut"},
                       {0.5f, "FadeOut"},
                       {0.75f, "FadeOut"},
                       {1.0f, "FadeOut"},
                       {1.0f, "FadeFinish"}});
    EXPECT_EQ(finished, 0);
    Frame(0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->IsWait());
    Frame(0.25);
    EXPECT_EQ(finished, 1);
}

TEST_F(FadePanelTest, LastStepMayOvershootForOneFrame) {
    panel->FadeIn(1.0f, nullptr);
    // From 1 in steps of 0.3, the fourth tick lands on -0.2 and the fifth sets exactly 0. The null
    // callback must also pass through to Wait.
    ExpectSteps(0.3, {{0.7f, "FadeIn"},
                      {0.4f, "FadeIn"},
                      {0.1f, "FadeIn"},
                      {-0.2f, "FadeIn"},
                      {0.0f, "FadeFinish"},
                      {0.0f, "Wait"}});
}

TEST_F(FadePanelTest, FadeInAtAlphaZeroFinishesInItsFirstTick) {
    image->color.a = 0.0f;
    panel->FadeIn(1.0f, [this] { ++finished; });
    ExpectSteps(0.25, {{0.0f, "FadeFinish"}, {0.0f, "Wait"}});
    EXPECT_EQ(finished, 1);
}

TEST_F(FadePanelTest, RequestsWhileAFadeRunsOrItsCallbackIsPendingAreIgnored) {
    panel->FadeIn(0.5f, [this] { ++finished; });
    // Adding 100 marks a callback that must not run: finished ends at 1 only if both refused
    // requests were dropped entirely.
    panel->FadeOut(4.0f, [this] { finished += 100; });
    Frame(0.25);
    // The first argument is a rate in alpha per second, not a duration: 0.25 s at 0.5 takes 0.125
    // off 1.
    EXPECT_FLOAT_EQ(image->color.a, 0.875f);
    EXPECT_EQ(Status(), "FadeIn");
    // Puts alpha at its end by hand, so the next tick finishes the fade.
    image->color.a = 0.0f;
    Frame(0.25);
    ASSERT_EQ(Status(), "FadeFinish");
    panel->FadeOut(4.0f, [this] { finished += 100; });
    Frame(0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->IsWait());
}

TEST_F(FadePanelTest, RequestFromInsideTheCallbackIsIgnored) {
    image->color.a = 0.0f;
    panel->FadeIn(1.0f, [this] {
        ++finished;
        // The status is not yet Wait while the callback runs, so this request is dropped. Had it
        // been taken, the ten frames below would have brought alpha to 1.
        panel->FadeOut(1.0f, [this] { finished += 100; });
    });
    for (int i = 0; i < 10; ++i) Frame(0.25);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(panel->IsWait());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
}

TEST_F(FadePanelTest, FrozenClockHoldsAlphaAndState) {
    panel->FadeIn(1.0f, [this] { ++finished; });
    Frame(0.25);
    timeScale = 0.0f;
    for (int i = 0; i < 20; ++i) Frame(0.25);
    EXPECT_FLOAT_EQ(image->color.a, 0.75f);
    EXPECT_EQ(Status(), "FadeIn");
    EXPECT_EQ(finished, 0);
    timeScale = 1.0f;
    Frame(0.25);
    // The fade resumes from the held 0.75 and loses one ordinary step, with no catching up for the
    // frozen frames.
    EXPECT_FLOAT_EQ(image->color.a, 0.5f);
}

}  // namespace
}  // namespace screenstest
