/*
 * Tests the rewarded video services and the choice between them from the settings. A house video
 * waits after Initialize, becomes ready, starts inside Show, and ends by playing out or by a skip,
 * after which the wait begins again. The none service never becomes ready and fails each Show.
 * Time moves only through Update, mostly in quarter seconds, while a listener writes notifications
 * down as text and the event log keeps the shows and finishes. Both are emptied between steps so
 * that a check sees only what came after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/NoneVideoService.h"
#include "runtime/ads/AdServices.h"
#include "runtime/ads/HouseBannerService.h"
#include "runtime/ads/HouseVideoService.h"
#include "runtime/core/EventLog.h"

namespace rt {
namespace {

const char* const Placement = "rewardedVideo";

// Writes each notification down as one line, in the order they arrive.
class RecordingListener final : public VideoListener {
public:
    std::vector<std::string> heard;

    void OnVideoAdsReady(const std::string& placementId) override {
        heard.push_back("ready " + placementId);
    }
    // The message is dropped, so the tests do not depend on its wording.
    void OnVideoAdsDidError(const std::string&) override { heard.push_back("error"); }
    void OnVideoAdsDidStart(const std::string& placementId) override {
        heard.push_back("start " + placementId);
    }
    void OnVideoAdsDidFinish(const std::string& placementId, ShowResult result) override {
        // Indexed by the enum's numeric value, so the order must match ShowResult. A result added
        // there needs a name here, or the index runs past the array.
        static const char* const names[] = {"Finished", "Skipped", "Failed"};
        heard.push_back("finish " + placementId + " " + names[static_cast<int>(result)]);
    }

    // Hands over the lines and leaves the list empty, so the next check covers later notifications
    // only.
    std::vector<std::string> Take() { return std::exchange(heard, {}); }
};

using Lines = std::vector<std::string>;

// Timings that are exact in binary, so a run of quarter-second frames hits them exactly.
class HouseVideoServiceTest : public ::testing::Test {
protected:
    // Of these timings, 1.0 is the wait until ready, 3.0 the length of the video and 1.5 the
    // earliest skip.
    HouseVideoServiceTest() : video(Placement, {0.5f, 1.0f, 3.0f, 1.5f}, &events) {
        events.SetRecording(true);
        video.AddListener(&listener);
        // Added twice on purpose: the tests expect each notification once, so a repeated
        // registration must have no effect.
        video.AddListener(&listener);
    }

    // Run(0.75f) makes three updates, at t = 0, 0.25 and 0.5. A time that is not a multiple of a
    // quarter second is rounded up: 0.6 would also give three.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.25f) video.Update(0.25f);
    }
    // Runs for exactly the ready wait, then discards the ready notification and the events so far,
    // so tests start from a clean record.
    void BecomeReady() {
        video.Initialize("1234567");
        Run(1.0f);
        listener.Take();
        events.TakeAll();
    }

    // The video holds pointers to the log and the listener, so both are declared before it and
    // outlive it.
    EventLog events;
    RecordingListener listener;
    HouseVideoService video;
};

TEST_F(HouseVideoServiceTest, BecomesReadyAfterTheWaitAndSaysSoInUpdate) {
    EXPECT_EQ(video.GetPlacementState(Placement), PlacementState::NotAvailable);
    // The wait does not begin before Initialize, even though this is twice its length.
    Run(2.0f);
    EXPECT_EQ(video.GetPlacementState(Placement), PlacementState::NotAvailable);

    video.Initialize("1234567");
    EXPECT_EQ(video.GetPlacementState(Placement), PlacementState::Waiting);
    Run(0.75f);
    EXPECT_FALSE(video.IsReady(Placement));
    EXPECT_TRUE(listener.heard.empty());

    // The fourth quarter second completes the wait of 1.0, and the notification arrives within
    // that same update.
    video.Update(0.25f);
    EXPECT_TRUE(video.IsReady(Placement));
    EXPECT_EQ(listener.Take(), Lines{"ready rewardedVideo"});
    EXPECT_EQ(video.GetPlacementState("otherPlacement"), PlacementState::NotAvailable);

    // Initializing again must not restart the wait.
    video.Initialize("1234567");
    EXPECT_TRUE(video.IsReady(Placement));
}

TEST_F(HouseVideoServiceTest, AVideoStartsAtShowAndFinishesInUpdate) {
    BecomeReady();
    // The start is heard inside Show, before any update. While the video plays its placement goes
    // back to Waiting, so it cannot be shown a second time.
    video.Show(Placement);
    EXPECT_EQ(listener.Take(), Lines{"start rewardedVideo"});
    EXPECT_TRUE(video.Playing());
    EXPECT_EQ(video.GetPlacementState(Placement), PlacementState::Waiting);
    EXPECT_FLOAT_EQ(video.RemainingSeconds(), 3.0f);

    // Eleven frames of the twelve that make up 3.0 seconds, leaving 0.25.
    Run(2.75f);
    EXPECT_FLOAT_EQ(video.RemainingSeconds(), 0.25f);
    EXPECT_TRUE(listener.heard.empty());
    video.Update(0.25f);
    EXPECT_EQ(listener.Take(), Lines{"finish rewardedVideo Finished"});
    EXPECT_FALSE(video.Playing());
    EXPECT_FLOAT_EQ(video.RemainingSeconds(), 0.0f);

    const std::vector<nlohmann::ordered_json> logged = events.TakeAll();
    // Only the show and the finish are logged; the start notification adds no event of its own.
    // Whole objects are compared, so an extra key would fail as well.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0], nlohmann::ordered_json::parse(R"({"type":"video","op":"show"})"));
    EXPECT_EQ(logged[1], nlohmann::ordered_json::parse(
                             R"({"type":"video","op":"finish","result":"Finished"})"));

    // The finished video is used up, and the next one takes a full wait of 1.0 second again.
    EXPECT_FALSE(video.IsReady(Placement));
    Run(1.0f);
    EXPECT_EQ(listener.Take(), Lines{"ready rewardedVideo"});
}

TEST_F(HouseVideoServiceTest, SkippingIsAllowedOnlyAfterTheSkipTime) {
    BecomeReady();
    video.Show(Placement);
    listener.Take();
    // One frame short of the 1.5 seconds. A refused Skip returns false, tells nobody and lets the
    // video play on.
    Run(1.25f);
    EXPECT_FALSE(video.CanSkip());
    EXPECT_FALSE(video.Skip());
    EXPECT_TRUE(video.Playing());
    EXPECT_TRUE(listener.heard.empty());

    video.Update(0.25f);
    EXPECT_TRUE(video.CanSkip());
    EXPECT_TRUE(video.Skip());
    EXPECT_EQ(listener.Take(), Lines{"finish rewardedVideo Skipped"});
    EXPECT_FALSE(video.Playing());
    EXPECT_FALSE(video.CanSkip());
    EXPECT_EQ(events.TakeAll().back()["result"], "Skipped");
}

TEST_F(HouseVideoServiceTest, AShowThatIsNotReadyFailsInsideTheCall) {
    video.Initialize("1234567");
    // The wait has only begun, so Show reports the error and the Failed finish before it returns,
    // with no start in between.
    video.Show(Placement);
    EXPECT_EQ(listener.Take(), (Lines{"error", "finish rewardedVideo Failed"}));
    EXPECT_FALSE(video.Playing());

    Run(1.0f);
    listener.Take();
    // A failed show of another placement must not use up the video that is ready.
    video.Show("otherPlacement");
    EXPECT_EQ(listener.Take(), (Lines{"error", "finish otherPlacement Failed"}));
    EXPECT_TRUE(video.IsReady(Placement));
}

// The game's continue may show the video again from inside the finish notification, and
// the skip button may be pressed in the same frame: neither may finish the video twice.
TEST_F(HouseVideoServiceTest, ListenersHearTheFinishOnceTheVideoIsOver) {
    struct ActsOnFinish final : VideoListener {
        HouseVideoService* video = nullptr;
        std::vector<bool> playingAtFinish;
        void OnVideoAdsReady(const std::string&) override {}
        void OnVideoAdsDidError(const std::string&) override {}
        void OnVideoAdsDidStart(const std::string&) override {}
        void OnVideoAdsDidFinish(const std::string& placementId, ShowResult result) override {
            playingAtFinish.push_back(video->Playing());
            // The Show below fails because the next video is not ready yet, and its Failed finish
            // comes back to this method. Without this return the two would call each other without
            // end.
            if (result == ShowResult::Failed) return;
            video->Skip();
            video->Show(placementId);
        }
    } actor;
    actor.video = &video;
    // The fixture registered the recorder first, so it writes down the Finished line before this
    // listener's nested Show adds the error and the Failed line.
    video.AddListener(&actor);
    BecomeReady();
    video.Show(Placement);
    Run(3.0f);
    EXPECT_EQ(listener.Take(), (Lines{"start rewardedVideo", "finish rewardedVideo Finished",
                                      "error", "finish rewardedVideo Failed"}));
    // Two finishes, the real one and the failed nested show, and Playing is false in both: the
    // video must be over before listeners are told. Otherwise the nested Skip could finish it
    // again.
    EXPECT_EQ(actor.playingAtFinish, (std::vector<bool>{false, false}));
    EXPECT_FALSE(video.Playing());
}

TEST(NoneVideoServiceTest, IsNeverReady) {
    EventLog events;
    events.SetRecording(true);
    RecordingListener listener;
    NoneVideoService video(&events);
    video.Initialize("1234567");
    video.AddListener(&listener);
    for (int frame = 0; frame < 600; ++frame) video.Update(1.0f / 60.0f);
    EXPECT_EQ(video.GetPlacementState(Placement), PlacementState::NotAvailable);
    EXPECT_FALSE(video.IsReady(Placement));
    EXPECT_TRUE(listener.heard.empty());

    video.Show(Placement);
    // A caller sees the same two notifications as from a house video that is not ready, so it
    // needs no special case.
    EXPECT_EQ(listener.Take(), (Lines{"error", "finish rewardedVideo Failed"}));
    EXPECT_EQ(events.TakeAll().back()["result"], "Failed");
}

TEST(AdServicesTest, TheSettingsChooseTheServices) {
    AdSettings settings;
    settings.service = AdSettings::Service::House;
    settings.banner.adUnitId = "house-pub-1111222233334444/8888999900";
    settings.video.placement = Placement;
    settings.house = {0.5f, 1.0f, 3.0f, 1.5f};
    const AdServices house = AdServices::Create(settings, nullptr);
    // The house pointers give typed access to the same objects that banner and video hold, hence
    // the cast to the base for comparing.
    EXPECT_EQ(house.banner.get(), static_cast<BannerService*>(house.houseBanner));
    EXPECT_EQ(house.video.get(), static_cast<RewardedVideoService*>(house.houseVideo));
    house.video->Initialize("1234567");
    // A single step covers the whole wait of 1.0 from the settings, which shows that the timings
    // reach the service.
    house.video->Update(1.0f);
    EXPECT_TRUE(house.video->IsReady(Placement));

    settings.service = AdSettings::Service::None;
    const AdServices none = AdServices::Create(settings, nullptr);
    // Even without adverts both services exist; only the house pointers are null, so code that
    // uses those has to check them.
    ASSERT_TRUE(none.banner && none.video);
    EXPECT_EQ(none.houseBanner, nullptr);
    EXPECT_EQ(none.houseVideo, nullptr);
    none.video->Initialize("1234567");
    none.video->Update(1.0f);
    EXPECT_FALSE(none.video->IsReady(Placement));
}

}  // namespace
}  // namespace rt
