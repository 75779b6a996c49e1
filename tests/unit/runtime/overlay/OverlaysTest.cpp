/*
 * Tests what is laid over the game: the banner, the video with its countdown and skip button, and
 * the pause notice. The fixture creates the advert services from the game's settings file and
 * moves them on in small time steps. Overlays::Update then brings the overlay's own scene in line
 * with them, and the tests look up its elements by path. Draw takes an atlas and fills a batch,
 * from which the tests read where a picture landed. A change in a service shows in the elements
 * after the next overlay update, so that call must come before the checks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "runtime/ads/HouseVideoService.h"
#include "runtime/overlay/Overlays.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectFrame.h"

namespace rt {
namespace {

// At this size a unit of the overlay is one pixel, so element sizes compare directly with banner
// sizes in pixels.
constexpr Vec2 Screen{540.0f, 960.0f};

class OverlaysTest : public testing::Test {
protected:
    OverlaysTest()
        : ads(AdServices::Create(AdSettings::Load(STRATOBLAST_SOURCE_DIR "/data/ads.json"),
                                 nullptr)),
          overlays(services, ads) {
        // The screen size is set before a test asks for AdaptiveBannerSize.
        ads.banner->SetScreenSize(static_cast<int>(Screen.x), static_cast<int>(Screen.y));
        ads.banner->Initialize([] {});
        ads.video->Initialize("5902417");
    }

    // Time moves in whole steps of 0.1, so Run(0.25f) makes three steps and advances 0.3 seconds.
    // The overlays are updated once, at the end, and show the final state.
    void Run(float seconds) {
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

    /// Shows a loaded banner at the top and the video once skipping is allowed.
    void ShowBannerAndVideo() {
        // Kept in the fixture's member, so the view lives on after this helper returns.
        banner = ads.banner->CreateBanner("house-pub-7306194825531907/8862041753",
                                          ads.banner->AdaptiveBannerSize(), BannerPosition::Top);
        banner->LoadAd({});
        Run(2.0f);
        ads.video->Show("rewardedVideo");
        Run(6.0f);
    }

    /// The top-left and bottom-right corners, in screen pixels, of the first quad drawn
    /// from `sprite`; none when no quad shows it.
    static std::optional<std::pair<Vec2, Vec2>> DrawnAt(const SpriteBatch& batch,
                                                        const SpriteAtlas& atlas,
                                                        const std::string& sprite) {
        // The region's corners identify the quad: "art/strip" at (0, 8), 540 x 84, is matched by
        // texels from (0, 8) to (540, 92). Whole pixel numbers of this size are exact as floats,
        // so == will do.
        const SpriteAtlas::Region& r = atlas.GetRegion(atlas.Find(sprite));
        const auto vertices = batch.Vertices();
        // Four vertices make a quad, with opposite corners at i and i + 2. Adding 3 to i, rather
        // than taking 3 from the unsigned size, keeps an empty batch from wrapping round.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const Vec2 from = vertices[i].texel;
            const Vec2 to = vertices[i + 2].texel;
            if (from.x == static_cast<float>(r.x) && from.y == static_cast<float>(r.y) &&
                to.x == static_cast<float>(r.x + r.w) && to.y == static_cast<float>(r.y + r.h)) {
                return std::pair{vertices[i].position, vertices[i + 2].position};
            }
        }
        return std::nullopt;
    }

    // Members are built in this order and destroyed in reverse: `overlays` is given the two before
    // it, and `banner` goes before the services that created it.
    Services services;
    AdServices ads;
    Overlays overlays;
    std::unique_ptr<BannerView> banner;
};

TEST_F(OverlaysTest, ALoadedBannerShowsAtItsEdgeAsTallAsTheServiceChose) {
    std::unique_ptr<BannerView> banner =
        ads.banner->CreateBanner("house-pub-7306194825531907/8862041753",
                                 ads.banner->AdaptiveBannerSize(), BannerPosition::Bottom);
    banner->LoadAd({});
    // The advert services get no time here, so the banner cannot have finished loading.
    overlays.Update(Screen);
    EXPECT_FALSE(Element("Banner")->ActiveSelf()) << "not before it has loaded";

    Run(1.0f);
    ASSERT_TRUE(Element("Banner")->ActiveSelf());
    const RectFrame& frame = *Element("Banner")->GetComponent<RectFrame>();
    // Zero for both anchor and pivot ties the strip's lower side to the bottom edge.
    EXPECT_EQ(frame.anchorMin.y, 0.0f);
    EXPECT_EQ(frame.pivot.y, 0.0f);
    EXPECT_FLOAT_EQ(frame.size.y, static_cast<float>(banner->Size().height))
        << "1 px a unit at 540 x 960";

    // Destroying the view is enough; the next overlay update hides the strip without any time
    // passing.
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

    // Together with the half second above, the video has now played for about 5.5 seconds.
    Run(5.0f);
    ASSERT_TRUE(Element("Video/Skip")->ActiveSelf());
    // A click on the skip button (bottom right, 160 x 64, 24 from the edges) ends the video.
    Input input;
    input.EndFrame();
    // The middle of the button: 540 - 24 - 80 = 436 across and 960 - 24 - 32 = 904 down, where 80
    // and 32 are half its size.
    input.FingerDown(0, {540.0f - 24.0f - 80.0f, 960.0f - 24.0f - 32.0f});
    EXPECT_TRUE(overlays.HandleInput(input, Screen)) << "the video covers the game";
    // Press and release fall in separate frames, each handed to the overlays.
    input.EndFrame();
    input.FingerUp(0, {540.0f - 24.0f - 80.0f, 960.0f - 24.0f - 32.0f});
    overlays.HandleInput(input, Screen);
    // The video stops while the input is handled, but its element stays until the next update.
    EXPECT_FALSE(ads.houseVideo->Playing());
    overlays.Update(Screen);
    EXPECT_FALSE(Element("Video")->ActiveSelf());
}

TEST_F(OverlaysTest, TheHouseArtFillsTheBannerAndStandsBehindTheVideo) {
    // Set after `overlays` was built, so the names have to be read later than its constructor.
    ads.settings.houseArt = {"art/strip", "art/poster", "art/plate", ""};
    ShowBannerAndVideo();
    // The atlas has the strip and the poster but no plate: the skip button stays flat.
    const SpriteAtlas atlas(
        "atlas.png",
        {{"blank", 0, 0, 4, 4}, {"art/strip", 0, 8, 540, 84}, {"art/poster", 0, 100, 540, 700}});
    SpriteBatch batch;
    overlays.Draw(atlas, batch, Screen);

    const auto strip = DrawnAt(batch, atlas, "art/strip");
    ASSERT_TRUE(strip) << "the banner shows its picture";
    const float height = static_cast<float>(banner->Size().height);
    EXPECT_EQ(strip->first, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(strip->second, (Vec2{540.0f, height})) << "the picture fills the strip";
    EXPECT_FALSE(Element("Banner/Text")->ActiveSelf()) << "the picture carries the call";

    const auto poster = DrawnAt(batch, atlas, "art/poster");
    ASSERT_TRUE(poster) << "the video shows its poster";
    // The poster is 700 tall on a screen of 960, so centring leaves (960 - 700) / 2 = 130 above it
    // and puts its lower edge at 830.
    EXPECT_EQ(poster->first, (Vec2{0.0f, 130.0f}));
    EXPECT_EQ(poster->second, (Vec2{540.0f, 830.0f}));
    const auto& video = Element("Video")->Children();
    // Gives a child's index, which stands for its drawing order. A name that is not found gives
    // the number of children.
    const auto order = [&](const char* name) {
        return std::find_if(video.begin(), video.end(),
                            [&](const auto& child) { return child->Name() == name; }) -
               video.begin();
    };
    EXPECT_LT(order("Poster"), order("Title")) << "drawn behind the title and countdown";
    EXPECT_LT(order("Poster"), order("Countdown"));
    EXPECT_TRUE(Element("Video/Title")->ActiveSelf());
    EXPECT_TRUE(Element("Video/Countdown")->ActiveSelf());

    const Image& plate = *Element("Video/Skip")->GetComponent<Image>();
    EXPECT_FALSE(plate.sprite) << "a sprite the atlas lacks leaves the plain button";
    EXPECT_EQ(plate.color.a, 1.0f);

    // Another atlas without the art brings the plain look back.
    const SpriteAtlas bare("atlas.png", {{"blank", 0, 0, 4, 4}});
    // Empties the batch, so the second drawing does not add to the quads of the first.
    batch.Clear();
    overlays.Draw(bare, batch, Screen);
    EXPECT_TRUE(Element("Banner/Text")->ActiveSelf());
    EXPECT_EQ(Element("Banner/Text")->GetComponent<Label>()->text,
              "STRATOBLAST  *  HOUSE AD  *  PLAY ON")
        << "the plain bar's words are the game's, from its advert settings";
    EXPECT_FALSE(Element("Banner")->GetComponent<Image>()->sprite);
    EXPECT_FALSE(Element("Video/Poster")->ActiveSelf());
}

TEST_F(OverlaysTest, OnATallScreenTheBannerRunsAlongTheScreensOwnEdge) {
    // 20:9 upright: the reference area is 432 x 768 pixels, with 96-pixel bars above and below.
    constexpr Vec2 Tall{432.0f, 960.0f};
    // Replaces the fixture's size, so the adaptive banner is chosen for this narrower screen.
    ads.banner->SetScreenSize(static_cast<int>(Tall.x), static_cast<int>(Tall.y));
    ads.settings.houseArt = {"art/strip", "", "", ""};
    const SpriteAtlas atlas("atlas.png", {{"blank", 0, 0, 4, 4}, {"art/strip", 0, 8, 540, 84}});
    for (const BannerPosition position : {BannerPosition::Top, BannerPosition::Bottom}) {
        // The new view is created before the assignment destroys the previous round's.
        banner = ads.banner->CreateBanner("house-pub-7306194825531907/8862041753",
                                          ads.banner->AdaptiveBannerSize(), position);
        banner->LoadAd({});
        Run(2.0f);
        // Run has just updated the overlays for Screen; this lays them out again for Tall.
        overlays.Update(Tall);
        SpriteBatch batch;
        overlays.Draw(atlas, batch, Tall);
        const auto strip = DrawnAt(batch, atlas, "art/strip");
        ASSERT_TRUE(strip);
        const float height = static_cast<float>(banner->Size().height);
        // Measured from the screen's edge, not from the reference area's: a top banner starts at
        // 0, not at 96.
        const float top = position == BannerPosition::Top ? 0.0f : Tall.y - height;
        // Units are scaled by 432 / 540 = 0.8 here, so rounding needs a small tolerance.
        EXPECT_NEAR(strip->first.x, 0.0f, 1e-3);
        EXPECT_NEAR(strip->first.y, top, 1e-3);
        EXPECT_NEAR(strip->second.x, Tall.x, 1e-3);
        EXPECT_NEAR(strip->second.y, top + height, 1e-3);
    }
}

TEST_F(OverlaysTest, ThePauseNoticeCoversTheGame) {
    Input input;
    overlays.Update(Screen);
    EXPECT_FALSE(overlays.HandleInput(input, Screen));
    overlays.SetPaused(true);
    overlays.Update(Screen);
    EXPECT_TRUE(Element("Pause")->ActiveSelf());
    // The input holds no events at all; the notice claims it simply by being up.
    EXPECT_TRUE(overlays.HandleInput(input, Screen));
}

}  // namespace
}  // namespace rt
