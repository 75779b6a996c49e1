/*
 * Drives the overlay over the game, which consists of the banner, the video and the pause notice,
 * using the ad services as its source. The services move on with time, and Overlays::Update then
 * carries their state into a scene whose elements the tests look up by path. A change in a service
 * or in the pause flag is therefore checked after the next overlay update. HandlePointer tells
 * whether the overlay keeps the pointer from the game.
 */
#include <gtest/gtest.h>

#include "runtime/ads/HouseVideoService.h"
#include "runtime/overlay/Overlays.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectFrame.h"

namespace rt {
namespace {

constexpr Vec2 Screen{540.0f, 960.0f};

class OverlaysTest : public testing::Test {
protected:
    OverlaysTest()
        : ads(AdServices::Create(AdSettings::Load(STRATOBLAST_SOURCE_DIR "/data/ads.json"),
                                 nullptr)),
          overlays(services, ads) {
        ads.banner->SetScreenSize(static_cast<int>(Screen.x), static_cast<int>(Screen.y));
        ads.banner->Initialize([] {});
        ads.video->Initialize("5902417");
    }

    void Run(float seconds) {
        // The services advance in steps of a tenth of a second, but one overlay update at the end
        // is enough, as only the final state is checked.
        for (float t = 0.0f; t < seconds; t += 0.1f) {
            ads.banner->Update(0.1f);
            ads.video->Update(0.1f);
        }
        overlays.Update(Screen);
    }

    /// The overlay's element at `path` below its root, or null.
    const SceneObject* Element(const std::string& path) {
        return overlays.Scene().FindPath("Overlay/" + path);
    }

    // Members are built in the order declared here, and overlays is given the other two, so it has
    // to come last.
    Services services;
    AdServices ads;
    Overlays overlays;
};

TEST_F(OverlaysTest, ALoadedBannerShowsAtItsEdgeAsTallAsTheServiceChose) {
    std::unique_ptr<BannerView> banner =
        ads.banner->CreateBanner("house-pub-7306194825531907/8862041753",
                                 ads.banner->AdaptiveBannerSize(), BannerPosition::Bottom);
    banner->LoadAd({});
    overlays.Update(Screen);
    EXPECT_FALSE(Element("Banner")->ActiveSelf()) << "not before it has loaded";

    Run(1.0f);
    ASSERT_TRUE(Element("Banner")->ActiveSelf());
    const RectFrame& frame = *Element("Banner")->GetComponent<RectFrame>();
    // Zero for both anchor and pivot puts the banner's lower side on the bottom edge of the
    // screen.
    EXPECT_EQ(frame.anchorMin.y, 0.0f);
    EXPECT_EQ(frame.pivot.y, 0.0f);
    EXPECT_FLOAT_EQ(frame.size.y, static_cast<float>(banner->Size().height))
        << "1 px a unit at 540 x 960";

    banner->Destroy();
    overlays.Update(Screen);
    EXPECT_FALSE(Element("Banner")->ActiveSelf());
}

TEST_F(OverlaysTest, TheVideoCountsDownAndOffersSkipOnlyWhenAllowed) {
    Run(2.0f);
    ASSERT_TRUE(ads.video->IsReady("rewardedVideo"));
    ads.video->Show("rewardedVideo");
    Run(0.5f);
    ASSERT_TRUE(Element("Video")->ActiveSelf());
    EXPECT_EQ(Element("Video/Countdown")->GetComponent<Label>()->text, "15");
    EXPECT_FALSE(Element("Video/Skip")->ActiveSelf());

    Run(5.0f);
    ASSERT_TRUE(Element("Video/Skip")->ActiveSelf());
    // A click on the skip button (bottom right, 160 x 64, 24 from the edges) ends the video.
    Input input;
    input.BeginFrame();
    // This is the button's centre, x 540 - 24 - 80 = 436 and y 960 - 24 - 32 = 904, with pointer y
    // counted down from the top.
    input.FingerDown(0, {540.0f - 24.0f - 80.0f, 960.0f - 24.0f - 32.0f});
    EXPECT_TRUE(overlays.HandlePointer(input, Screen)) << "the video covers the game";
    // Press and release fall in separate input frames, and the video has ended once the release is
    // handled.
    input.BeginFrame();
    input.FingerUp(0, {540.0f - 24.0f - 80.0f, 960.0f - 24.0f - 32.0f});
    overlays.HandlePointer(input, Screen);
    EXPECT_FALSE(ads.houseVideo->Playing());
    overlays.Update(Screen);
    EXPECT_FALSE(Element("Video")->ActiveSelf());
}

TEST_F(OverlaysTest, ThePauseNoticeCoversTheGame) {
    Input input;
    overlays.Update(Screen);
    EXPECT_FALSE(overlays.HandlePointer(input, Screen));
    overlays.SetPaused(true);
    overlays.Update(Screen);
    EXPECT_TRUE(Element("Pause")->ActiveSelf());
    // No finger has touched the input, so the notice holds the pointer merely by being shown.
    EXPECT_TRUE(overlays.HandlePointer(input, Screen));
}

}  // namespace
}  // namespace rt
