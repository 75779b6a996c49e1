#include <gtest/gtest.h>

#include "ShippedScreenFixture.h"
#include "ads/AdsInitializer.h"
#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "runtime/ads/AdServices.h"

namespace screenstest {
namespace {

// The shipped title scene with the house advert services.
class TitleManagerTest : public ShippedScreenFixture {
protected:
    // Pixels (y down) inside the start and link buttons.
    static constexpr rt::Vec2 OnStart{270.0f, 600.0f};
    static constexpr rt::Vec2 OnWebSite{140.0f, 810.0f};
    static constexpr rt::Vec2 OnPrivacy{400.0f, 810.0f};

    TitleManagerTest() : ShippedScreenFixture(HouseAds()) {
        game::AdsInitializer().OnLoad(services);
        Load("TitleScene");
    }
    static rt::AdSettings HouseAds() {
        rt::AdSettings settings;
        settings.service = rt::AdSettings::Service::House;
        settings.banner = {"house-title-app", "house-title-banner"};
        settings.video = {"7654321", game::VideoAdsManager::RewardedVideoPlacementId};
        settings.house = {0.5f, 1.0f, 3.0f, 1.5f};
        return settings;
    }

    rt::AdServices& ads = *services.ads;
};

TEST_F(TitleManagerTest, InitSetsUpBothAdvertManagersAndBeginShowsTheTopBannerToTheTitleMusic) {
    // Only a video manager made by the scene's Init has set the video service up, so only
    // then does the placement become ready as the service runs.
    for (int i = 0; i < 40; ++i) ads.video->Update(0.25f);
    EXPECT_TRUE(ads.video->IsReady(game::VideoAdsManager::RewardedVideoPlacementId));
    Frame();
    EXPECT_EQ(TakeEvents(), (Lines{"banner request Top", "music play 0"}));
}

TEST_F(TitleManagerTest, StartDuringTheFadeInDoesNothingAndTheBannerStays) {
    Frame();
    TakeEvents();
    Tap(OnStart);
    Run(0.8);
    // The banner's own load, half a second in, is all that happens.
    EXPECT_EQ(TakeEvents(), Lines{"banner loaded"});
    EXPECT_EQ(scene.Name(), "TitleScene");
}

TEST_F(TitleManagerTest, StartAfterTheFadeInFadesOutToTheSelectScreen) {
    Run(1.2);
    TakeEvents();
    Tap(OnStart);
    EXPECT_EQ(TakeEvents(), (Lines{"banner destroy", "sound Tap", "music fadeOut"}));
    // A second press during the fade-out is ignored like one during the fade-in.
    Tap(OnStart);
    Run(0.9);
    EXPECT_EQ(TakeEvents(), Lines{});
    EXPECT_EQ(scene.Name(), "TitleScene");
    EXPECT_EQ(MusicAtSceneChange(0.2), "Stop") << "the music fell silent with the picture";
    EXPECT_EQ(scene.Name(), "SelectScene");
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
    EXPECT_EQ(TakeEvents(), (Lines{"banner loaded", "banner destroy", "sound Tap", "music fadeOut",
                                   "url https://stratoblast.example/privacy"}));
}

}  // namespace
}  // namespace screenstest
