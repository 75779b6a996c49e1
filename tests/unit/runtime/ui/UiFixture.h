#pragma once

// UI scenes built in code: a live scene with canvases, frames, images and buttons, a UI
// system, the input it reads, and a small atlas holding the blank region and a few glyphs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectFrame.h"
#include "runtime/ui/UiSystem.h"

namespace uitest {

/// Records the argument of every click that reaches it.
class Clicker final : public rt::GameBehaviour {
public:
    std::vector<int> clicks;
    void Hit(int n) { clicks.push_back(n); }
};

/// The atlas of the tests: "blank", 'A' (24 x 32), a narrow 'B' (12 x 32), '?' and ' '.
inline rt::SpriteAtlas TestAtlas() {
    return rt::SpriteAtlas("atlas.png", {{"blank", 0, 0, 4, 4},
                                         {"font/65", 8, 0, 24, 32},
                                         {"font/66", 40, 0, 12, 32},
                                         {"font/63", 56, 0, 24, 32},
                                         {"font/32", 88, 0, 24, 32},
                                         {"ship", 0, 40, 16, 16}});
}

class UiTest : public ::testing::Test {
protected:
    static constexpr rt::Vec2 Screen{540.0f, 960.0f};

    UiTest() {
        registry.Add<Clicker>("Clicker").Method("Hit", &Clicker::Hit);
        services.registry = &registry;
        clicker = &scene.CreateObject("Manager").AddBehaviour<Clicker>();
    }

    rt::SceneObject& MakeCanvas(std::string name = "Canvas", int sortOrder = 0,
                                rt::Vec2 referenceSize = {540.0f, 960.0f}) {
        rt::SceneObject& object = scene.CreateObject(std::move(name));
        auto& canvas = object.AddComponent(std::make_unique<rt::Canvas>());
        canvas.sortOrder = sortOrder;
        canvas.referenceSize = referenceSize;
        return object;
    }

    /// A frame of `size` with its lower-left corner at `corner` of a parent that fills the
    /// canvas (anchors and pivot at the lower-left).
    rt::SceneObject& MakeFrame(rt::SceneObject& parent, std::string name, rt::Vec2 corner,
                               rt::Vec2 size) {
        rt::SceneObject& object = scene.CreateObject(std::move(name), &parent);
        auto& frame = object.AddComponent(std::make_unique<rt::RectFrame>());
        frame.anchorMin = frame.anchorMax = frame.pivot = {0.0f, 0.0f};
        frame.position = corner;
        frame.size = size;
        return object;
    }

    rt::Image& AddImage(rt::SceneObject& object, bool catchesPointer = true) {
        auto& image = object.AddComponent(std::make_unique<rt::Image>());
        image.catchesPointer = catchesPointer;
        return image;
    }

    rt::Button& AddButton(rt::SceneObject& object, int argument) {
        auto& button = object.AddComponent(std::make_unique<rt::Button>());
        button.target = &clicker->Object();
        button.method = "Hit";
        button.intArgument = argument;
        return button;
    }

    /// One frame of input: the finger goes down or up at a screen pixel (y down).
    void Down(rt::Vec2 pixel) {
        services.input.EndFrame();
        services.input.FingerDown(0, pixel);
        ui.HandlePointer(scene, services.input, Screen);
    }
    void Up(rt::Vec2 pixel) {
        services.input.EndFrame();
        services.input.FingerUp(0, pixel);
        ui.HandlePointer(scene, services.input, Screen);
    }

    rt::Registry registry;
    rt::Services services;
    rt::Scene scene{services};
    rt::UiSystem ui;
    Clicker* clicker = nullptr;
};

}  // namespace uitest
