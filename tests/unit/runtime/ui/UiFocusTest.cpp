// Keys and pads at work on the UI: the focus shown and moved by the arrows over the buttons
// a press could reach, Submit clicking it, a covered focus coming back, shortcuts, and the
// frame drawn around the focused button.

#include <gtest/gtest.h>

#include <initializer_list>

#include "UiFixture.h"

namespace uitest {
namespace {

class UiFocusTest : public UiTest {
protected:
    UiFocusTest() {
        canvas = &MakeCanvas();
        // Two buttons side by side, one above the left one.
        left = &MakeButton(*canvas, "Left", {100, 100}, 1);
        right = &MakeButton(*canvas, "Right", {300, 100}, 2);
        above = &MakeButton(*canvas, "Above", {100, 400}, 3);
    }

    rt::SceneObject& MakeButton(rt::SceneObject& parent, std::string name, rt::Vec2 corner,
                                int argument) {
        rt::SceneObject& object = MakeFrame(parent, std::move(name), corner, {100, 80});
        AddImage(object);
        AddButton(object, argument);
        return object;
    }

    /// One frame in which these keys go down (and up again).
    void Keys(std::initializer_list<const char*> keys) {
        services.input.EndFrame();
        for (const char* key : keys) {
            services.input.KeyDown(key);
            services.input.KeyUp(key);
        }
        ui.HandleCommands(scene, services.input, Screen);
    }

    rt::SceneObject* canvas = nullptr;
    rt::SceneObject* left = nullptr;
    rt::SceneObject* right = nullptr;
    rt::SceneObject* above = nullptr;
};

TEST_F(UiFocusTest, TheArrowsMoveTheFocusAndSubmitClicksIt) {
    Keys({});
    EXPECT_EQ(ui.FocusedButton(), nullptr);
    // The first command only shows the focus, on the first button in drawing order.
    Keys({"Right"});
    EXPECT_EQ(ui.FocusedButton(), left);
    Keys({"Right"});
    EXPECT_EQ(ui.FocusedButton(), right);
    // Nothing lies further right or below: the focus stays.
    Keys({"Right"});
    Keys({"Down"});
    EXPECT_EQ(ui.FocusedButton(), right);
    Keys({"Up"});
    EXPECT_EQ(ui.FocusedButton(), above);
    Keys({"Down"});
    EXPECT_EQ(ui.FocusedButton(), left);
    Keys({"Return"});
    Keys({"Right", "Space"});
    EXPECT_EQ(clicker->clicks, (std::vector<int>{1, 2}));
}

TEST_F(UiFocusTest, APointerPressHidesTheFocusAndTheNextCommandShowsItAgain) {
    Keys({"Right"});
    Keys({"Right"});
    Down({50, 50});
    ui.HandleCommands(scene, services.input, Screen);
    EXPECT_EQ(ui.FocusedButton(), nullptr);
    Keys({"Return"});
    EXPECT_EQ(ui.FocusedButton(), right);
    EXPECT_TRUE(clicker->clicks.empty());
    Keys({"Return"});
    EXPECT_EQ(clicker->clicks, (std::vector<int>{2}));
}

TEST_F(UiFocusTest, OnlyButtonsInReachTakeTheFocusAndACoveredOneTakesItBack) {
    above->GetComponent<rt::Button>()->interactable = false;
    left->GetComponent<rt::Button>()->focusable = false;
    Keys({"Up"});
    EXPECT_EQ(ui.FocusedButton(), right);
    Keys({"Left"});
    Keys({"Up"});
    EXPECT_EQ(ui.FocusedButton(), right);

    // A dialog over the screen leaves only its own button in reach.
    rt::SceneObject& dialog = MakeFrame(*canvas, "Dialog", {0, 0}, {540, 960});
    AddImage(dialog);
    rt::SceneObject& ok = MakeButton(dialog, "Ok", {220, 500}, 9);
    Keys({});
    EXPECT_EQ(ui.FocusedButton(), &ok);
    Keys({"Down", "Left", "Return"});
    EXPECT_EQ(ui.FocusedButton(), &ok);
    EXPECT_EQ(clicker->clicks, (std::vector<int>{9}));
    dialog.SetActive(false);
    Keys({});
    EXPECT_EQ(ui.FocusedButton(), right);
}

TEST_F(UiFocusTest, ShortcutsClickTheFirstButtonInReachThatListsThemOnceAFrame) {
    using Command = rt::Input::Command;
    rt::SceneObject& pause = MakeButton(*canvas, "Pause", {400, 800}, 7);
    rt::Button& button = *pause.GetComponent<rt::Button>();
    button.focusable = false;
    button.shortcuts = {Command::Pause, Command::Back};
    // Escape is both Back and Pause; P and the pad's Start are Pause.
    Keys({"Escape"});
    Keys({"P"});
    services.input.EndFrame();
    services.input.SetPadButton(rt::PadButton::Start, true);
    ui.HandleCommands(scene, services.input, Screen);
    EXPECT_EQ(clicker->clicks, (std::vector<int>{7, 7, 7}));
    EXPECT_EQ(ui.FocusedButton(), left);

    rt::SceneObject& dialog = MakeFrame(*canvas, "Dialog", {0, 0}, {540, 960});
    AddImage(dialog);
    Keys({"Escape"});
    EXPECT_EQ(clicker->clicks.size(), 3u);
}

class UiFocusDrawTest : public UiFocusTest {
protected:
    rt::SpriteAtlas atlas = TestAtlas();
    rt::SpriteBatch batch;
};

TEST_F(UiFocusDrawTest, TheFocusedButtonIsFramedInTheCanvasFocusColour) {
    canvas->GetComponent<rt::Canvas>()->focusColor = {0, 1, 0, 1};
    ui.Draw(scene, atlas, batch, Screen);
    const std::size_t plain = batch.Vertices().size();
    Keys({"Down"});
    batch.Clear();
    ui.Draw(scene, atlas, batch, Screen);
    const auto vertices = batch.Vertices();
    ASSERT_EQ(vertices.size(), plain + 4 * 4);
    // The top bar runs across the left button's top, 5 units out and 4 thick.
    const rt::SpriteBatch::Vertex& top = vertices[plain];
    EXPECT_EQ(top.color, (rt::Color{0, 1, 0, 1}));
    EXPECT_EQ(top.position, (rt::Vec2{100 - 9, 960 - (180 + 9)}));
    EXPECT_EQ(vertices[plain + 2].position, (rt::Vec2{200 + 9, 960 - (180 + 5)}));

    Down({50, 50});
    ui.HandleCommands(scene, services.input, Screen);
    batch.Clear();
    ui.Draw(scene, atlas, batch, Screen);
    EXPECT_EQ(batch.Vertices().size(), plain);
}

}  // namespace
}  // namespace uitest
