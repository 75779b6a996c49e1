#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsInitializer.h"
#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "game/GameRegistration.h"
#include "runtime/ads/AdServices.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/Mixer.h"
#include "runtime/data/DataLoader.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/UiSystem.h"
#include "screens/TitleManager.h"

namespace screenstest {
namespace {

using Lines = std::vector<std::string>;

// The shipped title scene on a 540 by 960 screen, the game's reference size, so a button's
// frame in the scene data is where the finger presses it. The advert services are the house
// ones, and the frame runs the application's order: pointer, Begin, Tick, removals.
class TitleManagerTest : public ::testing::Test {
protected:
    static constexpr rt::Vec2 Screen{540.0f, 960.0f};
    // Pixels (y down) inside the start and link buttons.
    static constexpr rt::Vec2 OnStart{270.0f, 600.0f};
    static constexpr rt::Vec2 OnWebSite{140.0f, 810.0f};
    static constexpr rt::Vec2 OnPrivacy{400.0f, 810.0f};

    TitleManagerTest() {
        services.events.SetRecording(true);
        services.registry = &registry;
        services.mixer = &mixer;
        services.platform = &platform;
        rt::AdSettings settings;
        settings.service = rt::AdSettings::Service::House;
        settings.banner = {"house-title-app", "house-title-banner"};
        settings.video = {"7654321", game::VideoAdsManager::RewardedVideoPlacementId};
        settings.house = {0.5f, 1.0f, 3.0f, 1.5f};
        ads = rt::AdServices::Create(settings, &services.events);
        ads.banner->SetScreenSize(static_cast<int>(Screen.x), static_cast<int>(Screen.y));
        services.ads = &ads;
        game::AdsInitializer().OnLoad(services);
        rt::RegisterUiComponents(registry);
        rt::RegisterAudioComponents(registry);
        rt::RegisterRenderComponents(registry);
        game::RegisterGame(registry);
        game::RegisterGameHitTesters(ui.HitTesters());
        loader.LoadScene(scene, "TitleScene");
        services.events.TakeAll();
    }
    ~TitleManagerTest() override {
        scene.Clear();
        game::BannerAdManager::ResetInstanceForTests();
        game::VideoAdsManager::ResetInstanceForTests();
        rt::Services none;
        game::AdsInitializer().OnLoad(none);
    }

    void Frame(double dt = 1.0 / 60.0) {
        services.clock.Advance(dt);
        ui.Layout(scene);
        ui.HandlePointer(scene, services.input, Screen);
        scene.BeginStep();
        scene.TickStep();
        scene.RemovalStep();
        services.input.BeginFrame();
    }
    void Run(double seconds) {
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0) Frame();
    }
    void Tap(rt::Vec2 pixel) {
        services.input.FingerDown(0, pixel);
        Frame();
        services.input.FingerUp(0, pixel);
        Frame();
    }
    // What the screen did since the last call: banner operations, sounds and opened links.
    Lines TakeEvents() {
        Lines lines;
        for (const nlohmann::ordered_json& e : services.events.TakeAll()) {
            const std::string type = e["type"];
            if (type == "banner") {
                std::string line = "banner " + e["op"].get<std::string>();
                if (e.contains("position")) line += " " + e["position"].get<std::string>();
                lines.push_back(line);
            } else if (type == "sound") {
                lines.push_back("sound " + e["effect"].get<std::string>());
            } else if (type == "url") {
                lines.push_back("url " + e["url"].get<std::string>());
            }
        }
        return lines;
    }

    rt::Registry registry;
    rt::Mixer mixer;
    rt::Services services;
    rt::HeadlessPlatform platform{services.events, Screen};
    rt::AdServices ads;
    rt::UiSystem ui;
    rt::DataLoader loader{registry, services, STRATOBLAST_TEST_DIR "/../data",
                          [](const std::string&) {
                              return std::make_shared<const rt::AudioClip>(
                                  std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
                          }};
    rt::Scene scene{services};
};

TEST_F(TitleManagerTest, InitSetsUpBothAdvertManagersAndBeginShowsTheTopBanner) {
    // Only a video manager made by the scene's Init has set the video service up, so only
    // then does the placement become ready as the service runs.
    for (int i = 0; i < 40; ++i) ads.video->Update(0.25f);
    EXPECT_TRUE(ads.video->IsReady(game::VideoAdsManager::RewardedVideoPlacementId));
    Frame();
    EXPECT_EQ(TakeEvents(), (Lines{"banner request Top"}));
}

TEST_F(TitleManagerTest, StartDuringTheFadeInDoesNothingAndTheBannerStays) {
    Frame();
    TakeEvents();
    Tap(OnStart);
    Run(0.8);
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_TRUE(scene.PendingLoad().empty());
}

TEST_F(TitleManagerTest, StartAfterTheFadeInFadesOutToTheSelectScreen) {
    Run(1.2);
    TakeEvents();
    Tap(OnStart);
    EXPECT_EQ(TakeEvents(), (Lines{"banner destroy", "sound Tap"}));
    // A second press during the fade-out is ignored like one during the fade-in.
    Tap(OnStart);
    Run(0.9);
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_TRUE(scene.PendingLoad().empty());
    Run(0.2);
    EXPECT_EQ(scene.PendingLoad(), "SelectScene");
}

TEST_F(TitleManagerTest, LinksOpenTheGamesPagesWhetherOrNotAFadeRuns) {
    Frame();
    TakeEvents();
    Tap(OnWebSite);
    Tap(OnPrivacy);
    EXPECT_EQ(TakeEvents(), (Lines{"url https://stratoblast.example/",
                                   "url https://stratoblast.example/privacy"}));
    Run(1.2);
    Tap(OnStart);
    Tap(OnPrivacy);
    EXPECT_EQ(TakeEvents(),
              (Lines{"banner destroy", "sound Tap", "url https://stratoblast.example/privacy"}));
}

}  // namespace
}  // namespace screenstest
