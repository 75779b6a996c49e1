/*
 * Checks the banner and video managers against the house advert services, with time moved by hand.
 * The fixture records events, puts the services where the start-up asset finds them and runs that
 * asset, so the managers the tests read through Instance already have them. Tests then call a
 * manager, let time pass with Run, and compare the service's state and the lines drained by
 * TakeEvents. The last test does without advert services altogether.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "ads/AdsInitializer.h"
#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "runtime/ads/AdServices.h"
#include "runtime/ads/HouseBannerService.h"
#include "runtime/ads/HouseVideoService.h"
#include "runtime/scene/Services.h"

namespace game {
namespace {

using Position = BannerAdManager::Position;

// The tests compare these identifiers literally and choose their Run lengths to suit the house
// timings, so a change here has to be carried through to them.
rt::AdSettings HouseSettings() {
    rt::AdSettings settings;
    settings.service = rt::AdSettings::Service::House;
    settings.banner = {"house-pub-1111222233334444~5555666677",
                       "house-pub-1111222233334444/8888999900"};
    settings.video = {"1234567", "rewardedVideo"};
    // Exact in binary, so quarter-second frames land on them.
    settings.house = {0.5f, 1.0f, 3.0f, 1.5f};
    return settings;
}

// The application's advert services handed to fresh managers through the start-up asset,
// as the application does before its first scene.
class AdManagersTest : public ::testing::Test {
protected:
    AdManagersTest() {
        services.events.SetRecording(true);
        ads = rt::AdServices::Create(HouseSettings(), &services.events);
        // The banner test expects an adaptive banner as wide as this screen, 720.
        ads.banner->SetScreenSize(720, 1280);
        // Has to be set before OnLoad, which is given nothing but the services to find the adverts
        // through.
        services.ads = &ads;
        AdsInitializer().OnLoad(services);
    }
    // The managers go before the services they were handed.
    ~AdManagersTest() override { services.instances.Clear(); }

    // Runs whole quarter-second updates, rounding a part up: 0.5 gives two updates and 0.6 gives
    // three. Sums of quarters are exact in a float, so the count does not drift.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) {
            ads.banner->Update(0.25f);
            ads.video->Update(0.25f);
        }
    }
    // The advert events since the last call, as "banner request Top", "video show", ...
    std::vector<std::string> TakeEvents() {
        std::vector<std::string> lines;
        for (const nlohmann::ordered_json& e : services.events.TakeAll()) {
            std::string line = e["type"].get<std::string>() + " " + e["op"].get<std::string>();
            // Keys are tried in this fixed order and a missing one adds nothing, so "banner
            // destroy" stays two words long.
            for (const char* key : {"position", "result"}) {
                if (e.contains(key)) line += " " + e[key].get<std::string>();
            }
            lines.push_back(line);
        }
        return lines;
    }

    rt::Services services;
    // Declared after the services and so destroyed before them, because it was created with a
    // pointer to their event recorder.
    rt::AdServices ads;
};

using Lines = std::vector<std::string>;

TEST_F(AdManagersTest, IdentifiersComeFromTheAdvertSettings) {
    EXPECT_EQ(BannerAdManager::Instance(services).AppId(), "house-pub-1111222233334444~5555666677");
    EXPECT_EQ(BannerAdManager::Instance(services).AdUnitId(),
              "house-pub-1111222233334444/8888999900");
    EXPECT_EQ(VideoAdsManager::Instance(services).GameId(), "1234567");
    EXPECT_EQ(VideoAdsManager::RewardedVideoPlacementId, "rewardedVideo");
    // Indexing the names by the enumerator's value fails if the two get out of step.
    EXPECT_EQ(EnumNames(Position::Top)[static_cast<int>(Position::Bottom)], std::string("Bottom"));
}

TEST_F(AdManagersTest, TheFirstReadOfTheVideoManagerSetsTheServiceUp) {
    // Twice the second that is enough further down, so what the placement lacks here is the set-up
    // and not time.
    Run(2.0f);
    EXPECT_EQ(ads.video->GetPlacementState("rewardedVideo"), rt::PlacementState::NotAvailable);

    VideoAdsManager& manager = VideoAdsManager::Instance(services);
    // A second read must give the same manager, not set up another.
    EXPECT_EQ(&VideoAdsManager::Instance(services), &manager);
    Run(1.0f);
    EXPECT_TRUE(ads.video->IsReady("rewardedVideo"));
}

TEST_F(AdManagersTest, ABannerIsMadeForTheUnitAtItsEdgeAndShowsOnceLoaded) {
    BannerAdManager::Instance(services).Initialize();
    BannerAdManager::Instance(services).RequestBanner(Position::Top);
    ASSERT_EQ(ads.houseBanner->Banners().size(), 1u);
    // This reference is good while the banner stands; another request or a destroy would take the
    // banner away.
    const rt::HouseBannerView& banner = *ads.houseBanner->Banners().front();
    EXPECT_EQ(banner.Position(), rt::BannerPosition::Top);
    EXPECT_EQ(banner.Size(), ads.banner->AdaptiveBannerSize());
    EXPECT_EQ(banner.Size().width, 720);
    EXPECT_FALSE(banner.Loaded());
    // The house service loads only its own unit: a banner that loads was made for AdUnitId.
    Run(0.5f);
    EXPECT_TRUE(banner.Loaded());
    EXPECT_EQ(TakeEvents(), (Lines{"banner request Top", "banner loaded"}));
}

TEST_F(AdManagersTest, ASecondRequestReplacesTheBannerAndDestroyTakesItDownOnce) {
    BannerAdManager& manager = BannerAdManager::Instance(services);
    manager.RequestBanner(Position::Top);
    manager.RequestBanner(Position::Bottom);
    ASSERT_EQ(ads.houseBanner->Banners().size(), 1u);
    EXPECT_EQ(ads.houseBanner->Banners().front()->Position(), rt::BannerPosition::Bottom);
    // The order matters as well: the old banner is destroyed before the new one is requested.
    EXPECT_EQ(TakeEvents(),
              (Lines{"banner request Top", "banner destroy", "banner request Bottom"}));

    manager.DestroyBanner();
    manager.DestroyBanner();
    EXPECT_TRUE(ads.houseBanner->Banners().empty());
    EXPECT_EQ(TakeEvents(), (Lines{"banner destroy"}));
}

TEST_F(AdManagersTest, DestroyWithoutABannerDoesNothing) {
    BannerAdManager::Instance(services).DestroyBanner();
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(AdManagersTest, WithNoVideoReadyTheCallbackRunsBeforeTheCallReturns) {
    VideoAdsManager& manager = VideoAdsManager::Instance(services);
    // Reading the manager has started the video loading, but half a second is too short for it to
    // be ready.
    Run(0.5f);
    int runs = 0;
    manager.ShowRewardedVideo([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(TakeEvents().empty()) << "no video is asked for";
    // Nothing is left waiting: the video that becomes ready later is not shown.
    Run(5.0f);
    EXPECT_EQ(runs, 1);
}

TEST_F(AdManagersTest, AReadyVideoRunsTheCallbackOnceWhenItEndsWhateverTheOutcome) {
    struct Case {
        bool skip;
        const char* result;
    };
    // Both cases go through the same manager and services, so the second also shows that a new
    // video becomes ready after one has ended.
    for (const Case& c : {Case{false, "Finished"}, Case{true, "Skipped"}}) {
        SCOPED_TRACE(c.result);
        VideoAdsManager& manager = VideoAdsManager::Instance(services);
        Run(1.0f);
        // Drops the events of earlier steps, leaving those of this show for the comparison below.
        TakeEvents();
        int runs = 0;
        manager.ShowRewardedVideo([&] { ++runs; });
        EXPECT_EQ(runs, 0);
        EXPECT_TRUE(ads.houseVideo->Playing());
        Run(1.5f);
        if (c.skip) {
            EXPECT_TRUE(ads.houseVideo->Skip());
        }
        // The unskipped video needs this time to reach its end. In the skipped case it gives an
        // unwanted second callback time to turn up.
        Run(3.0f);
        EXPECT_EQ(runs, 1);
        EXPECT_EQ(TakeEvents(), (Lines{"video show", std::string("video finish ") + c.result}));
    }
}

TEST_F(AdManagersTest, FinishNotificationsRunTheLastCallbackForTheGamesPlacementOnly) {
    VideoAdsManager& manager = VideoAdsManager::Instance(services);
    std::vector<std::string> runs;
    // No time has passed, so no video is ready and both callbacks run at once. The manager still
    // holds on to the second, as the notifications below show.
    manager.ShowRewardedVideo([&] { runs.push_back("first"); });
    manager.ShowRewardedVideo([&] { runs.push_back("second"); });
    ASSERT_EQ(runs, (Lines{"first", "second"}));
    runs.clear();

    manager.OnVideoAdsDidFinish("interstitial", rt::ShowResult::Finished);
    EXPECT_TRUE(runs.empty());
    // A failed video runs the callback just as a finished one does, and running it does not use it
    // up: two notifications give two runs.
    manager.OnVideoAdsDidFinish("rewardedVideo", rt::ShowResult::Failed);
    manager.OnVideoAdsDidFinish("rewardedVideo", rt::ShowResult::Finished);
    EXPECT_EQ(runs, (Lines{"second", "second"}));
}

TEST_F(AdManagersTest, ACallbackMayAskForAnotherVideo) {
    VideoAdsManager& manager = VideoAdsManager::Instance(services);
    std::vector<std::string> runs;
    // The inner request arrives while the outer callback is still running, so the manager must
    // cope with being given a new callback in the middle of a call.
    manager.ShowRewardedVideo([&] {
        runs.push_back("outer");
        manager.ShowRewardedVideo([&] { runs.push_back("inner"); });
    });
    EXPECT_EQ(runs, (Lines{"outer", "inner"}));
}

// A scene tested on its own has no advert services: no banner, and every continue at once.
TEST(AdManagersWithoutServicesTest, BannersDoNothingAndVideosAreNeverReady) {
    // No start-up asset runs here, so the managers are made on first read with nothing handed to
    // them, and the unit identifier below is empty.
    rt::Services services;
    EXPECT_EQ(AdsInitializer::Services(services), nullptr);
    BannerAdManager::Instance(services).RequestBanner(Position::Bottom);
    BannerAdManager::Instance(services).DestroyBanner();
    int runs = 0;
    VideoAdsManager::Instance(services).ShowRewardedVideo([&] { ++runs; });
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(BannerAdManager::Instance(services).AdUnitId(), "");
}

}  // namespace
}  // namespace game
