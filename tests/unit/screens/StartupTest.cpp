/*
 * Covers two pieces of start-up behaviour without a shipped scene: the resolution and input
 * settings applied by the application initializer, and the custom pointer hit tester. Both are
 * reached through the game's registration functions and by name, so a lost or renamed registration
 * fails here as well. The first part runs on a headless platform of a given screen size; the
 * second lays out a small canvas and hit-tests it directly.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/GameRegistration.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/HitTesterKinds.h"
#include "runtime/ui/Image.h"
#include "screens/ApplicationInitializer.h"
#include "screens/CustomPointerHitTester.h"

namespace screenstest {
namespace {

struct ResolutionCase {
    rt::Vec2 screen;
    int width;
    int height;
};

class ResolutionTest : public ::testing::TestWithParam<ResolutionCase> {};

TEST_P(ResolutionTest, PlayAreaGetsAboutTwelveEightyByTwentyTwoEighty) {
    rt::Services services;
    rt::HeadlessPlatform platform(services.events, GetParam().screen);
    services.platform = &platform;
    // Switched on beforehand, so finding it off at the end shows that OnLoad did it.
    services.input.SetMultiTouchEnabled(true);

    rt::Registry registry;
    game::RegisterGame(registry);
    registry.FindAsset("ApplicationInitializer")->create()->OnLoad(services);

    const rt::Platform::Resolution& r = platform.CurrentResolution();
    EXPECT_EQ(r.width, GetParam().width);
    EXPECT_EQ(r.height, GetParam().height);
    EXPECT_TRUE(r.fullScreen);
    EXPECT_EQ(r.refreshRate, 60);
    EXPECT_FALSE(services.input.MultiTouchEnabled());
}

// The side that is not the limit follows the screen's proportions and loses its fraction: 2280 *
// 1080 / 1920 = 1282.5 becomes 1282, 1280 * 2400 / 1080 = 2844.4 becomes 2844, and 2280 * 1920 /
// 1080 = 4053.3 becomes 4053.
INSTANTIATE_TEST_SUITE_P(
    Screens, ResolutionTest,
    ::testing::Values(
        // Exactly 9:16 takes the height side: two pixels wider than 1280.
        ResolutionCase{{1080.0f, 1920.0f}, 1282, 2280},
        ResolutionCase{{540.0f, 960.0f}, 1282, 2280},
        // Narrower than 9:16: the width is the limit, the height is cut to a whole number.
        ResolutionCase{{1080.0f, 2400.0f}, 1280, 2844},
        ResolutionCase{{1170.0f, 2532.0f}, 1280, 2770},
        // Wider: the height is the limit.
        ResolutionCase{{1536.0f, 2048.0f}, 1710, 2280},
        ResolutionCase{{1920.0f, 1080.0f}, 4053, 2280}));

/// A 1080 by 1920 canvas with the custom tester, and one image under (270, 480) and
/// another under (540, 960) of its own units.
class CustomHitTesterTest : public ::testing::Test {
protected:
    CustomHitTesterTest() {
        rt::HitTesterKinds kinds;
        game::RegisterGameHitTesters(kinds);
        rt::SceneObject& root = scene.CreateObject("Canvas");
        canvas = &root.AddComponent(std::make_unique<rt::Canvas>());
        canvas->referenceSize = {1080.0f, 1920.0f};
        canvas->SetHitTester("CustomPointerHitTester", kinds.Create("CustomPointerHitTester"));
        quarter = &AddImage("Quarter", {270.0f, 480.0f});
        centre = &AddImage("Centre", {540.0f, 960.0f});
        // Comes after both images are added, so that their frames are part of the layout.
        canvas->Layout(canvas->referenceSize);
    }

    rt::SceneObject& AddImage(std::string name, rt::Vec2 at) {
        rt::SceneObject& object = scene.CreateObject(std::move(name), canvas->Object());
        auto& frame = object.AddComponent(std::make_unique<rt::RectFrame>());
        // Both anchors at one point keep the frame at its own 20 by 20 size, whatever the canvas
        // measures.
        frame.anchorMin = frame.anchorMax = {0.0f, 0.0f};
        frame.position = at;
        frame.size = {20.0f, 20.0f};
        object.AddComponent(std::make_unique<rt::Image>());
        return object;
    }

    // Declared before the scene, which is built on it and so must be destroyed first.
    rt::Services services;
    rt::Scene scene{services};
    rt::Canvas* canvas = nullptr;
    rt::SceneObject* quarter = nullptr;
    rt::SceneObject* centre = nullptr;
};

TEST_F(CustomHitTesterTest, RescalesThePointerInTheEventBeforeTheStandardTest) {
    ASSERT_NE(dynamic_cast<game::CustomPointerHitTester*>(&canvas->HitTester()), nullptr);
    rt::PointerEvent event{{540.0f, 960.0f}};
    std::vector<rt::HitResult> results;
    canvas->HitTester().HitTest(event, results);
    // The tester changes the caller's event: on this canvas, twice 540 by 960 each way, the
    // position is halved. The hit is therefore the quarter image, although the press was made on
    // the centre one.
    EXPECT_EQ(event.position, (rt::Vec2{270.0f, 480.0f}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].object, quarter);
}

TEST_F(CustomHitTesterTest, ReferenceSizedCanvasKeepsThePointer) {
    canvas->referenceSize = {540.0f, 960.0f};
    // The changed reference size needs a new layout. The scale is then 1, so the same image is hit
    // with the position unchanged.
    canvas->Layout(canvas->referenceSize);
    rt::PointerEvent event{{270.0f, 480.0f}};
    std::vector<rt::HitResult> results;
    canvas->HitTester().HitTest(event, results);
    EXPECT_EQ(event.position, (rt::Vec2{270.0f, 480.0f}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].object, quarter);
}

}  // namespace
}  // namespace screenstest
