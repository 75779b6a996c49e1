/*
 * Runs the UI system over scenes built in code, for pointer input and for drawing. The pointer
 * tests send presses and releases through Down and Up and read what the Clicker recorded; the
 * drawing tests turn the batch's vertices back into quads and compare them with positions worked
 * out by hand. Both depend on the same walk from canvas units with y up to pixels with y down.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"

namespace uitest {
namespace {

// Left carries an image of its own, while Right has none and only its child Icon does, so both
// ways of hitting a button are covered. The arguments 1 and 2 tell the two apart in the click
// list.
class UiSystemTest : public UiTest {
protected:
    UiSystemTest() {
        rt::SceneObject& canvas = MakeCanvas();
        panel = &MakeFrame(canvas, "Panel", {0, 0}, {540, 960});
        AddImage(*panel);
        // Screen pixels have y down: the canvas's y 100..180 is pixel rows 780..860.
        left = &MakeFrame(*panel, "Left", {100, 100}, {100, 80});
        AddButton(*left, 1);
        AddImage(*left);
        right = &MakeFrame(*panel, "Right", {300, 100}, {100, 80});
        AddButton(*right, 2);
        rt::SceneObject& icon = MakeFrame(*right, "Icon", {10, 10}, {20, 20});
        AddImage(icon);
    }

    static constexpr rt::Vec2 OnLeft{150, 820};
    static constexpr rt::Vec2 OnRight{350, 820};
    // Canvas point (315, 115), inside Icon, which spans 310..330 by 110..130. OnRight lies outside
    // Icon but still within the button's frame.
    static constexpr rt::Vec2 OnRightIcon{315, 845};
    static constexpr rt::Vec2 OnPanel{270, 300};

    rt::SceneObject* panel = nullptr;
    rt::SceneObject* left = nullptr;
    rt::SceneObject* right = nullptr;
};

// The click comes with the release, not the press: the list stays empty while the button is held.
TEST_F(UiSystemTest, APressAndReleaseOnTheSameButtonClicksIt) {
    Down(OnLeft);
    EXPECT_EQ(ui.PressedButton(), left);
    EXPECT_TRUE(clicker->clicks.empty());
    Up(OnLeft);
    EXPECT_EQ(ui.PressedButton(), nullptr);
    // A press on a child of a button presses the button.
    Down(OnRightIcon);
    Up(OnRight);
    // A press and release within one frame is a click too.
    services.input.EndFrame();
    // Both events are queued before a single HandlePointer call; the Down and Up helpers would
    // handle them in two separate frames.
    services.input.FingerDown(0, OnLeft);
    services.input.FingerUp(0, OnLeft);
    ui.HandlePointer(scene, services.input, Screen);
    EXPECT_EQ(clicker->clicks, (std::vector<int>{1, 2, 1}));
}

// Covers a release on another button, a release on the panel, and a press that began on the panel
// and ended on a button. A click needs both ends on the same button.
TEST_F(UiSystemTest, ReleasingAwayFromThePressedButtonClicksNothing) {
    Down(OnLeft);
    Up(OnRight);
    Down(OnLeft);
    Up(OnPanel);
    Down(OnPanel);
    Up(OnLeft);
    // With multi-touch off, as the game runs, a second finger neither presses nor releases.
    services.input.SetMultiTouchEnabled(false);
    Down(OnLeft);
    services.input.FingerDown(1, OnRight);
    services.input.FingerUp(1, OnRight);
    ui.HandlePointer(scene, services.input, Screen);
    EXPECT_EQ(ui.PressedButton(), left);
    EXPECT_TRUE(clicker->clicks.empty());
}

// The one click expected is the first, made while the dialog is hidden. The press on Right is
// stopped by the dialog's image, and the last press lands on Ok.
TEST_F(UiSystemTest, ButtonsUnderAHiddenPanelDoNotExistAndCoveredOnesAreNotReached) {
    // A dialog over the buttons: while shown it covers them, while hidden its own button
    // is gone and the one beneath takes the press.
    rt::SceneObject& dialog = MakeFrame(*scene.Find("Canvas"), "Dialog", {0, 0}, {540, 960});
    AddImage(dialog);
    rt::SceneObject& ok = MakeFrame(dialog, "Ok", {100, 100}, {100, 80});
    AddButton(ok, 9);
    dialog.SetActive(false);
    Down(OnLeft);
    Up(OnLeft);
    dialog.SetActive(true);
    Down(OnRight);
    Up(OnRight);
    Down(OnLeft);
    // Hiding the dialog in mid-press must drop that press: the release yields neither Ok's 9 nor
    // the 1 of Left, which now lies uncovered at that spot.
    dialog.SetActive(false);
    Up(OnLeft);
    EXPECT_EQ(clicker->clicks, (std::vector<int>{1}));
}

TEST_F(UiSystemTest, ANonInteractableButtonTakesThePressButDoesNothing) {
    left->GetComponent<rt::Button>()->interactable = false;
    Down(OnLeft);
    EXPECT_EQ(ui.PressedButton(), nullptr);
    Up(OnLeft);
    EXPECT_TRUE(clicker->clicks.empty());
}

// The return value of HandlePointer tells whether the pointer is over the UI. An image counts for
// this only while catchesPointer is set.
TEST_F(UiSystemTest, PointerOverUiIsReportedAndTheHigherCanvasTakesIt) {
    services.input.EndFrame();
    services.input.FingerDown(0, OnPanel);
    EXPECT_TRUE(ui.HandlePointer(scene, services.input, Screen));
    panel->GetComponent<rt::Image>()->catchesPointer = false;
    EXPECT_FALSE(ui.HandlePointer(scene, services.input, Screen));

    // A canvas made earlier with a higher sort order lies over the first one.
    rt::SceneObject& overlay = MakeCanvas("Overlay", 5);
    scene.Find("Canvas")->SetParent(nullptr);
    rt::SceneObject& cover = MakeFrame(overlay, "Cover", {0, 0}, {540, 960});
    // Cover has a button but no image; its frame alone is enough to take the press.
    AddButton(cover, 5);
    Down(OnLeft);
    Up(OnLeft);
    // Drops the overlay below the first canvas, whose order is 0, so the same press now reaches
    // Left.
    overlay.GetComponent<rt::Canvas>()->sortOrder = -1;
    Down(OnLeft);
    Up(OnLeft);
    EXPECT_EQ(clicker->clicks, (std::vector<int>{5, 1}));
}

class UiDrawTest : public UiTest {
protected:
    rt::SpriteAtlas atlas = TestAtlas();
    rt::SpriteBatch batch;

    /// The top-left corner, bottom-right corner and colour of each quad drawn.
    struct Quad {
        rt::Vec2 topLeft;
        rt::Vec2 bottomRight;
        rt::Color color;
    };
    // Clears the batch first, so the quads come from this draw alone. The batch keeps its vertices
    // afterwards, which lets tests look at texels too.
    std::vector<Quad> Draw(rt::Vec2 target) {
        batch.Clear();
        ui.Draw(scene, atlas, batch, target);
        std::vector<Quad> quads;
        const auto vertices = batch.Vertices();
        // Four vertices make a quad, with the top-left corner first and the bottom-right one
        // third. Testing i + 3 against the size also copes with an empty batch, where size - 3
        // would wrap around.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            quads.push_back({vertices[i].position, vertices[i + 2].position, vertices[i].color});
        }
        return quads;
    }
};

// Top is created before Base but has the higher sort order, so the expected sequence is panel,
// ship, fade. Hidden adds no quad.
TEST_F(UiDrawTest, DrawsCanvasesBySortOrderAndChildrenOverParentsInTargetPixels) {
    rt::SceneObject& top = MakeCanvas("Top", 1);
    rt::SceneObject& fade = MakeFrame(top, "Fade", {0, 0}, {540, 960});
    AddImage(fade).color = {0, 0, 0, 0.5f};
    rt::SceneObject& base = MakeCanvas("Base", 0);
    rt::SceneObject& panel = MakeFrame(base, "Panel", {100, 200}, {200, 100});
    AddImage(panel).color = {1, 0, 0, 1};
    rt::SceneObject& ship = MakeFrame(panel, "Ship", {10, 10}, {16, 16});
    AddImage(ship).sprite.name = "ship";
    rt::SceneObject& hidden = MakeFrame(base, "Hidden", {0, 0}, {10, 10});
    AddImage(hidden);
    hidden.SetActive(false);

    // A 1080 x 2400 target: scale 2, bars of 240 pixels above and below.
    const std::vector<Quad> quads = Draw({1080, 2400});
    ASSERT_EQ(quads.size(), 3u);
    // Panel's upper edge is at 200 + 100 = 300 units, which is 240 + 2 * 660 = 1560 pixels down.
    EXPECT_EQ(quads[0].topLeft, (rt::Vec2{200, 240 + 2 * (960 - 300)}));
    EXPECT_EQ(quads[0].bottomRight, (rt::Vec2{600, 240 + 2 * (960 - 200)}));
    EXPECT_EQ(quads[0].color, (rt::Color{1, 0, 0, 1}));
    EXPECT_EQ(quads[1].topLeft, (rt::Vec2{220, 240 + 2 * (960 - 226)}));
    // Vertex 4 opens the second quad; its texel is the corner of the "ship" region in the atlas.
    EXPECT_EQ(batch.Vertices()[4].texel, (rt::Vec2{0, 40}));
    EXPECT_EQ(quads[2].topLeft, (rt::Vec2{0, 240}));
    EXPECT_EQ(quads[2].color.a, 0.5f);
}

TEST_F(UiDrawTest, AButtonsImageShowsThePressedAndDisabledTints) {
    rt::SceneObject& canvas = MakeCanvas();
    rt::SceneObject& object = MakeFrame(canvas, "Button", {0, 0}, {100, 100});
    // With a white image the colour drawn equals the tint itself.
    AddImage(object).color = {1, 1, 1, 1};
    rt::Button& button = AddButton(object, 1);
    button.pressedColor = {0.5f, 0.5f, 0.5f, 1};
    button.disabledColor = {1, 1, 1, 0.25f};

    EXPECT_EQ(Draw(Screen)[0].color, (rt::Color{1, 1, 1, 1}));
    // Pixel row 910 is canvas y 50, the middle of the button in the lower-left corner.
    Down({50, 910});
    EXPECT_EQ(Draw(Screen)[0].color, (rt::Color{0.5f, 0.5f, 0.5f, 1}));
    Up({50, 910});
    button.interactable = false;
    EXPECT_EQ(Draw(Screen)[0].color, (rt::Color{1, 1, 1, 0.25f}));
}

// No font size is set, so the numbers rest on the label's default: at scale 2 a glyph is 64 pixels
// high, which is 32 units. 'A' is 24 * 2 = 48 pixels wide, and 'B' starts where it ends.
TEST_F(UiDrawTest, LabelsDrawOurFontsGlyphsInTheirColour) {
    rt::SceneObject& canvas = MakeCanvas();
    rt::SceneObject& object = MakeFrame(canvas, "Score", {0, 0}, {540, 64});
    auto& label = object.AddComponent(std::make_unique<rt::Label>());
    label.text = "AB";
    label.color = {1, 1, 0, 1};
    label.alignment = rt::Label::Alignment::LowerLeft;

    const std::vector<Quad> quads = Draw({1080, 1920});
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[0].topLeft, (rt::Vec2{0, 1920 - 64}));
    EXPECT_EQ(quads[0].bottomRight, (rt::Vec2{48, 1920}));
    EXPECT_EQ(quads[1].topLeft, (rt::Vec2{48, 1920 - 64}));
    EXPECT_EQ(quads[1].color, (rt::Color{1, 1, 0, 1}));
    EXPECT_EQ(batch.Vertices()[4].texel, (rt::Vec2{40, 0}));
}

}  // namespace
}  // namespace uitest
