#pragma once

#include <functional>
#include <string>

#include "runtime/ads/VideoListener.h"

namespace rt {
struct AdServices;
}

namespace game {

/// Shows the rewarded video that grants the game-over panel's continue, through the
/// rewarded-video advert service, and runs a callback once the video is over, whatever its
/// outcome. When no video can be shown the callback runs at once, so a continue is never
/// refused. A plain object made on the first read of Instance and kept for the whole
/// process; it is the service's listener, and the service tells it on the frame-loop thread.
class VideoAdsManager final : public rt::VideoListener {
public:
    using RewardedVideoCallback = std::function<void()>;

    /// The placement the game shows.
    static inline const std::string RewardedVideoPlacementId = "rewardedVideo";

    /// The one manager; the first read sets the video service up and listens to it.
    static VideoAdsManager& Instance();
    /// Test-only: frees the manager so the next read of Instance makes a fresh one over the
    /// services handed over since. The service it listened to must go with it, unnotified.
    static void ResetInstanceForTests();

    /// The video service's identifier of the game, from the advert settings; empty without
    /// advert services.
    static const std::string& GameId();

    /// Shows the rewarded video and runs `callback` when it is over, or runs it before
    /// returning when no video is ready; the caller must accept both.
    void ShowRewardedVideo(RewardedVideoCallback callback);

    void OnVideoAdsReady(const std::string&) override {}
    void OnVideoAdsDidError(const std::string&) override {}
    void OnVideoAdsDidStart(const std::string&) override {}
    /// Runs the callback of the last show for the game's placement, however the video ended.
    void OnVideoAdsDidFinish(const std::string& placementId, rt::ShowResult showResult) override;

private:
    VideoAdsManager();

    void RunCallback() const;

    // Never destroyed in play: it listens to a service that ends with the application's
    // session, before the process's statics would be torn down.
    static inline VideoAdsManager* _instance = nullptr;

    rt::AdServices* _services;
    // Kept after it has run: a second finish runs it again.
    RewardedVideoCallback _rewardedVideoCallback;
};

}  // namespace game
