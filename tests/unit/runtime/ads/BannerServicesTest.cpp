/*
 * Drives the house banner service, whose banners load after a set delay, and the none service,
 * whose banners never load. Time passes only through Update, so the tests step over delays without
 * waiting. A banner's life is followed through its own Loaded state and through the event log,
 * where request, loaded and destroy are expected in that order. Releasing the handle must count as
 * destroying the banner, and a banner must also survive the service that made it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/NoneBannerService.h"
#include "runtime/ads/HouseBannerService.h"
#include "runtime/core/EventLog.h"

namespace rt {
namespace {

using json = nlohmann::ordered_json;

const std::string Unit = "house-pub-1111222233334444/8888999900";

// The banner events logged since the last look, as "op position".
std::vector<std::string> TakeOps(EventLog& events) {
    std::vector<std::string> ops;
    // TakeAll empties the log, so each call returns only what happened since the one before.
    for (const json& event : events.TakeAll()) {
        EXPECT_EQ(event["type"], "banner");
        // An event with a position gives "request Bottom", one without gives just "loaded". The
        // key is looked for first because operator[] on a const json object must not be given a
        // missing key.
        ops.push_back(
            event["op"].get<std::string>() +
            (event.contains("position") ? " " + event["position"].get<std::string>() : ""));
    }
    return ops;
}

using Lines = std::vector<std::string>;

class HouseBannerServiceTest : public ::testing::Test {
protected:
    HouseBannerServiceTest() : service(Unit, 0.5f, &events) {
        events.SetRecording(true);
        service.SetScreenSize(540, 960);
    }

    // Declared before the service, which holds its address, so the log is built first and
    // destroyed last.
    EventLog events;
    HouseBannerService service;
};

TEST_F(HouseBannerServiceTest, ABannerLoadsInUpdateAndShowsUntilDestroyed) {
    std::unique_ptr<BannerView> banner =
        service.CreateBanner(Unit, service.AdaptiveBannerSize(), BannerPosition::Bottom);
    EXPECT_TRUE(TakeOps(events).empty());
    // Time before LoadAd does not count: this step is twice the load delay and the banner still is
    // not loaded.
    service.Update(1.0f);
    EXPECT_FALSE(banner->Loaded());

    banner->LoadAd(AdRequest{});
    EXPECT_EQ(TakeOps(events), Lines{"request Bottom"});
    // Two steps of 0.25 add up to exactly 0.5, so the banner must load in the update that reaches
    // the delay, not in the one after.
    service.Update(0.25f);
    EXPECT_FALSE(banner->Loaded());
    service.Update(0.25f);
    EXPECT_TRUE(banner->Loaded());
    EXPECT_EQ(TakeOps(events), Lines{"loaded"});

    ASSERT_EQ(service.Banners().size(), 1u);
    const BannerView& shown = *service.Banners()[0];
    EXPECT_EQ(shown.Position(), BannerPosition::Bottom);
    EXPECT_EQ(shown.Size(), (BannerSize{540, 84}));

    banner->Destroy();
    // Neither a second Destroy nor releasing the handle afterwards may log again; the last check
    // expects a single "destroy".
    banner->Destroy();
    EXPECT_FALSE(banner->Loaded());
    EXPECT_TRUE(service.Banners().empty());
    banner.reset();
    EXPECT_EQ(TakeOps(events), Lines{"destroy"});
}

TEST_F(HouseBannerServiceTest, ABannerDroppedUnloadedIsDestroyedAndNeverLoads) {
    auto banner = service.CreateBanner(Unit, {540, 84}, BannerPosition::Top);
    banner->LoadAd(AdRequest{});
    service.Update(0.25f);
    // Dropped halfway through its load. The next update passes the load time, and a service that
    // still tracked the banner would log "loaded".
    banner.reset();
    service.Update(1.0f);
    EXPECT_EQ(TakeOps(events), (Lines{"request Top", "destroy"}));
    EXPECT_TRUE(service.Banners().empty());
}

TEST_F(HouseBannerServiceTest, AnUnknownAdvertUnitNeverLoads) {
    // Same publisher number, but not the unit the service was built with. The request is still
    // logged, and even ten times the load delay brings no banner.
    auto banner = service.CreateBanner("house-pub-1111222233334444/0000000000", {540, 84},
                                       BannerPosition::Top);
    banner->LoadAd(AdRequest{});
    service.Update(5.0f);
    EXPECT_FALSE(banner->Loaded());
    EXPECT_EQ(TakeOps(events), Lines{"request Top"});
}

TEST_F(HouseBannerServiceTest, InitializationCompletesInTheNextUpdate) {
    int done = 0;
    service.Initialize([&] { ++done; });
    // The callback must not run inside Initialize. An update of zero length is enough to deliver
    // it, and the second one shows that it is delivered once.
    EXPECT_EQ(done, 0);
    service.Update(0.0f);
    service.Update(0.0f);
    EXPECT_EQ(done, 1);
}

TEST_F(HouseBannerServiceTest, TheAdaptiveHeightSuitsTheScreen) {
    struct Case {
        int width, height;
        BannerSize expected;
    };
    // Upright, 540 × 50 / 320 = 84.375 becomes 84, and 1280 × 50 / 320 is exactly 200. Sideways,
    // the same stretch would give 150, but 15% of 540 is 81. A screen of size zero gives an empty
    // banner.
    const Case cases[] = {
        {540, 960, {540, 84}},  // upright: a 320 × 50 strip stretched to the width
        {1280, 2280, {1280, 200}},
        {960, 540, {960, 81}},  // sideways: 15% of the height
        {0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        service.SetScreenSize(c.width, c.height);
        EXPECT_EQ(service.AdaptiveBannerSize(), c.expected) << c.width << "x" << c.height;
    }
}

TEST(HouseBannerLifetimeTest, ABannerMayOutliveItsService) {
    // The service also takes a null event log. Once it is gone, Loaded, Destroy and the banner's
    // own destructor must all work without it.
    auto service = std::make_unique<HouseBannerService>(Unit, 0.5f, nullptr);
    auto banner = service->CreateBanner(Unit, {540, 84}, BannerPosition::Top);
    banner->LoadAd(AdRequest{});
    service.reset();
    EXPECT_FALSE(banner->Loaded());
    banner->Destroy();
}

TEST(NoneBannerServiceTest, NoBannerEverLoads) {
    EventLog events;
    events.SetRecording(true);
    NoneBannerService service(&events);
    service.SetScreenSize(540, 960);
    int done = 0;
    service.Initialize([&] { ++done; });
    auto banner = service.CreateBanner(Unit, service.AdaptiveBannerSize(), BannerPosition::Top);
    banner->LoadAd(AdRequest{});
    // About ten seconds of frames: initialization completes once, yet the banner stays unloaded.
    for (int frame = 0; frame < 600; ++frame) service.Update(1.0f / 60.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(banner->Loaded());
    banner.reset();
    EXPECT_EQ(TakeOps(events), (Lines{"request Top", "destroy"}));
}

}  // namespace
}  // namespace rt
