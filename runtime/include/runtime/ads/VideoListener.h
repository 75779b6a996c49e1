#pragma once

#include <string>

namespace rt {

/// How a rewarded video ended: watched to the end, skipped by the player, or not shown.
enum class ShowResult { Finished, Skipped, Failed };

/// What a rewarded-video service tells the game. Notifications arrive on the frame-loop
/// thread, from the service's Update or inside the call that caused them.
class VideoListener {
public:
    virtual ~VideoListener() = default;

    /// A video can now be shown for `placementId`.
    virtual void OnVideoAdsReady(const std::string& placementId) = 0;
    virtual void OnVideoAdsDidError(const std::string& message) = 0;
    virtual void OnVideoAdsDidStart(const std::string& placementId) = 0;
    virtual void OnVideoAdsDidFinish(const std::string& placementId, ShowResult result) = 0;
};

}  // namespace rt
