#pragma once

// A shipped screen scene on a 540 by 960 screen, the game's reference size, so a button's
// frame in the scene data is where the finger presses it. Every clip is silent, the records
// live in a fresh folder of their own, and a frame is the game's frame, run by the world.
// What the screen did comes back from the event log as lines such as "sound Tap",
// "music play 0", "banner request Top", "url https://..." or "scene SelectScene".

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/ads/AdSettings.h"
#include "runtime/scene/Scene.h"
#include "runtime/world/World.h"

namespace screenstest {

class ShippedScreenFixture : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;
    static constexpr rt::Vec2 Screen{540.0f, 960.0f};

    /// A world over the shipped data whose advert services are made from `ads` (none by
    /// default).
    explicit ShippedScreenFixture(const rt::AdSettings& ads = {});
    ~ShippedScreenFixture() override;

    /// Loads the shipped scene `name` and forgets what loading it logged.
    void Load(const std::string& name);
    void Frame(double dt = 1.0 / 60.0);
    void Run(double seconds);
    /// A finger down on `pixel` (y down) in one frame and up in the next.
    void Tap(rt::Vec2 pixel);
    /// The banner operations, music requests, sounds, opened links and scene changes since
    /// the last call.
    Lines TakeEvents();
    /// Runs frames until another scene has come in, for `seconds` at most, and gives the
    /// state of the music ("Stop", "Play" or "FadeOut") in the last frame before it came.
    std::string MusicAtSceneChange(double seconds);

    std::filesystem::path saveDir;
    rt::World world;
    rt::Services& services = world.Runtime();
    rt::Scene& scene = world.CurrentScene();
};

}  // namespace screenstest
