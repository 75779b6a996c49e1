#pragma once

#include <functional>
#include <string>

#include "runtime/ads/VideoListener.h"

namespace rt {
struct AdServices;
struct Services;
}  // namespace rt

namespace game {

/// Shows the rewarded video that grants the game-over panel's continue, through the
/// rewarded-video advert service, and runs a callback once the video is over, whatever its
/// outcome. When no video can be shown the callback runs at once, so a continue is never
/// refused. A plain object made on the first read of Instance and kept as long as its
/// world; it is the service's listener, and the service tells it on the frame-loop thread.
class VideoAdsManager final : public rt::VideoListener {
public:
    using RewardedVideoCallback = std::function<void()>;

    /// The placement the game shows.
    static inline const std::string RewardedVideoPlacementId = "rewardedVideo";

    /// The one manager of the world of `runtime`; the first read sets the video service up
    /// and listens to it.
    static VideoAdsManager& Instance(rt::Services& runtime);
    VideoAdsManager(const VideoAdsManager&) = delete;
    VideoAdsManager& operator=(const VideoAdsManager&) = delete;
    ~VideoAdsManager() override;

    /// The video service's identifier of the game, from the advert settings; empty without
    /// advert services.
    const std::string& GameId() const;

    /// Shows the rewarded video and runs `callback` when it is over, or runs it before
    /// returning when no video is ready; the caller must accept both.
    void ShowRewardedVideo(RewardedVideoCallback callback);

    void OnVideoAdsReady(const std::string&) override {}
    void OnVideoAdsDidError(const std::string&) override {}
    void OnVideoAdsDidStart(const std::string&) override {}
    /// Runs the callback of the last show for the game's placement, however the video ended.
    void OnVideoAdsDidFinish(const std::string& placementId, rt::ShowResult showResult) override;

private:
    explicit VideoAdsManager(rt::AdServices* services);

    void RunCallback() const;

    rt::AdServices* _services;
    // Kept after it has run: a second finish runs it again.
    RewardedVideoCallback _rewardedVideoCallback;
};

}  // namespace game
