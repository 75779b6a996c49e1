#pragma once

// A shipped screen scene on a 540 by 960 screen, the game's reference size, so a button's
// frame in the scene data is where the finger presses it. Every clip is silent, the records
// live in a fresh folder of their own, and a frame runs the application's order: pointer,
// Begin, Tick, removals. What the screen did comes back from the event log as lines such as
// "sound Tap", "music play 0", "banner request Top" or "url https://...".

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/Mixer.h"
#include "runtime/data/DataLoader.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/UiSystem.h"

namespace screenstest {

class ShippedScreenFixture : public ::testing::Test {
protected:
    using Lines = std::vector<std::string>;
    static constexpr rt::Vec2 Screen{540.0f, 960.0f};

    ShippedScreenFixture();
    ~ShippedScreenFixture() override;

    /// Loads the shipped scene `name` and forgets what loading it logged.
    void Load(const std::string& name);
    void Frame(double dt = 1.0 / 60.0);
    void Run(double seconds);
    /// A finger down on `pixel` (y down) in one frame and up in the next.
    void Tap(rt::Vec2 pixel);
    /// The banner operations, music requests, sounds and opened links since the last call.
    Lines TakeEvents();
    /// The scene's music state: "Stop", "Play" or "FadeOut".
    std::string MusicStatus() const;

    std::filesystem::path saveDir;
    rt::Registry registry;
    rt::Mixer mixer;
    rt::Services services;
    std::unique_ptr<rt::RecordStore> records;
    rt::HeadlessPlatform platform{services.events, Screen};
    rt::UiSystem ui;
    rt::DataLoader loader;
    rt::Scene scene{services};
};

}  // namespace screenstest
