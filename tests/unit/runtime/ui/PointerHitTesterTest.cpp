#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

/// The game's kind of tester: the pointer rescaled against a 540 x 960 reference canvas
/// from the size of its canvas's frame, in the event itself, before the standard test.
class RescalingHitTester final : public rt::PointerHitTester {
public:
    void HitTest(rt::PointerEvent& event, std::vector<rt::HitResult>& results) override {
        const rt::UiRect frame = OwnerCanvas().Frame();
        event.position = {event.position.x * 540.0f / frame.width,
                          event.position.y * 960.0f / frame.height};
        PointerHitTester::HitTest(event, results);
    }
};

class PointerHitTesterTest : public UiTest {
protected:
    std::vector<rt::SceneObject*> HitsAt(rt::SceneObject& canvasObject, rt::Vec2 point) {
        ui.Layout(scene, Screen);
        rt::PointerEvent event{point};
        std::vector<rt::HitResult> results;
        canvasObject.GetComponent<rt::Canvas>()->HitTester().HitTest(event, results);
        std::vector<rt::SceneObject*> objects;
        for (const rt::HitResult& r : results) objects.push_back(r.object);
        return objects;
    }
};

TEST_F(PointerHitTesterTest, FindsCatchingObjectsTopmostFirstAndPassesThroughTheRest) {
    rt::SceneObject& canvas = MakeCanvas();
    rt::SceneObject& panel = MakeFrame(canvas, "Panel", {0, 0}, {540, 960});
    AddImage(panel);
    rt::SceneObject& button = MakeFrame(panel, "Button", {100, 100}, {200, 80});
    AddButton(button, 1);
    rt::SceneObject& caption = MakeFrame(button, "Caption", {0, 0}, {200, 80});
    caption.AddComponent(std::make_unique<rt::Label>());
    rt::SceneObject& hidden = MakeFrame(canvas, "Hidden", {0, 0}, {540, 960});
    AddImage(hidden);
    hidden.SetActive(false);
    rt::SceneObject& fade = MakeFrame(canvas, "Fade", {0, 0}, {540, 960});
    rt::Image& fadeImage = AddImage(fade, false);

    using Hits = std::vector<rt::SceneObject*>;
    EXPECT_EQ(HitsAt(canvas, {150, 140}), (Hits{&button, &panel}));
    EXPECT_EQ(HitsAt(canvas, {400, 500}), (Hits{&panel}));
    EXPECT_EQ(HitsAt(canvas, {600, 500}), Hits{});

    fadeImage.catchesPointer = true;
    EXPECT_EQ(HitsAt(canvas, {150, 140}), (Hits{&fade, &button, &panel}));
    canvas.SetActive(false);
    ui.Layout(scene, Screen);
    EXPECT_EQ(HitsAt(canvas, {150, 140}), Hits{});
}

TEST_F(PointerHitTesterTest, AnOverrideRescalesThePointerInTheEventBeforeTheStandardTest) {
    rt::SceneObject& canvas = MakeCanvas("Canvas", 0, {1080, 1920});
    rt::SceneObject& low = MakeFrame(canvas, "Low", {260, 470}, {20, 20});
    AddImage(low);
    rt::SceneObject& centre = MakeFrame(canvas, "Centre", {530, 950}, {20, 20});
    AddImage(centre);
    canvas.GetComponent<rt::Canvas>()->SetHitTester("Rescaling",
                                                    std::make_unique<RescalingHitTester>());
    ui.Layout(scene, Screen);

    rt::PointerEvent event{{540, 960}};
    std::vector<rt::HitResult> results;
    canvas.GetComponent<rt::Canvas>()->HitTester().HitTest(event, results);
    EXPECT_EQ(event.position, (rt::Vec2{270, 480}));
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].object, &low);
}

TEST_F(PointerHitTesterTest, ACanvasTakesTheKindItNamesAndAClickGoesThroughIt) {
    ui.HitTesters().Add<RescalingHitTester>("RescalingHitTester");
    EXPECT_THROW(ui.HitTesters().Add<RescalingHitTester>("RescalingHitTester"), std::logic_error);
    rt::SceneObject& canvasObject = MakeCanvas("Canvas", 0, {1080, 1920});
    auto& canvas = *canvasObject.GetComponent<rt::Canvas>();
    canvas.hitTester = "RescalingHitTester";
    rt::SceneObject& button = MakeFrame(canvasObject, "Button", {260, 470}, {20, 20});
    AddButton(button, 7);

    // On a 540 x 960 screen the screen's centre is the canvas's (540, 960), tested at
    // (270, 480), where the button is.
    Down({270, 480});
    Up({270, 480});
    EXPECT_NE(dynamic_cast<RescalingHitTester*>(&canvas.HitTester()), nullptr);
    EXPECT_EQ(clicker->clicks, std::vector<int>{7});

    canvas.hitTester = "NoSuchTester";
    ui.Layout(scene, Screen);
    EXPECT_EQ(typeid(canvas.HitTester()), typeid(rt::PointerHitTester));
    const rt::Canvas copy(canvas);
    EXPECT_EQ(copy.hitTester, "NoSuchTester");
    EXPECT_EQ(copy.HitTesterKind(), "");
}

}  // namespace
}  // namespace uitest
