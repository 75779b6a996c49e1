/*
 * Loads a menu scene from data files and drives it as a player would: lay out, press, release. It
 * ties the registry, the loader, the layout and the pointer handling together.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "UiFixture.h"
#include "data/DataLoader.h"

namespace uitest {
namespace {

class UiDataTest : public UiTest {};

TEST_F(UiDataTest, AMenuLoadedFromDataLaysOutAndClicksThroughItsFadePanel) {
    rt::RegisterUiComponents(registry);
    // The clip lookup throws, so the test fails if loading this menu ever asks for a sound.
    rt::DataLoader loader(registry, services, STRATOBLAST_TEST_DIR "/unit/runtime/ui/fixtures/data",
                          [](const std::string& name) -> std::shared_ptr<const rt::AudioClip> {
                              throw std::runtime_error("no clip " + name);
                          });
    loader.LoadScene(scene, "Menu");
    rt::SceneObject* start = scene.FindPath("Canvas/Start");
    ASSERT_NE(start, nullptr);

    ui.Layout(scene, Screen);
    EXPECT_EQ(start->GetComponent<rt::RectFrame>()->Rect(), (rt::UiRect{170, 100, 200, 80}));
    const rt::Label* caption = scene.FindPath("Canvas/Start/Caption")->GetComponent<rt::Label>();
    EXPECT_EQ(caption->alignment, rt::Label::Alignment::MiddleCenter);
    EXPECT_EQ(start->GetComponent<rt::Button>()->pressedColor, (rt::Color{0.5f, 0.5f, 0.5f, 1}));

    // Pixel row 960 - 140 is the button's middle; the transparent fade panel lets it through.
    Down({270, 820});
    Up({270, 820});
    // The behaviour is looked up by name after the load, since the fixture's clicker pointer was
    // set before it.
    EXPECT_EQ(scene.Find("Manager")->GetBehaviour<Clicker>()->clicks, std::vector<int>{3});
}

}  // namespace
}  // namespace uitest
