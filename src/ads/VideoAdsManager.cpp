#include "ads/VideoAdsManager.h"

#include <utility>

#include "ads/AdsInitializer.h"
#include "runtime/ads/AdServices.h"
#include "runtime/scene/Services.h"

namespace game {
namespace {

const std::string NoIdentifier;

}  // namespace

VideoAdsManager& VideoAdsManager::Instance(rt::Services& runtime) {
    return runtime.instances.Get<VideoAdsManager>([&runtime] {
        return std::unique_ptr<VideoAdsManager>(
            new VideoAdsManager(AdsInitializer::Services(runtime)));
    });
}

const std::string& VideoAdsManager::GameId() const {
    return _services != nullptr ? _services->settings.video.gameId : NoIdentifier;
}

VideoAdsManager::VideoAdsManager(rt::AdServices* services) : _services(services) {
    if (_services == nullptr) return;
    _services->video->Initialize(GameId());
    _services->video->AddListener(this);
}

VideoAdsManager::~VideoAdsManager() {
    if (_services != nullptr) _services->video->RemoveListener(this);
}

void VideoAdsManager::ShowRewardedVideo(RewardedVideoCallback callback) {
    _rewardedVideoCallback = std::move(callback);
    // A placement is ready exactly when its state says so: "not ready" and "any state but
    // ready" are one test. Without services nothing is ever ready.
    rt::RewardedVideoService* service = _services != nullptr ? _services->video.get() : nullptr;
    if (service == nullptr ||
        service->GetPlacementState(RewardedVideoPlacementId) != rt::PlacementState::Ready) {
        RunCallback();
        return;
    }
    service->Show(RewardedVideoPlacementId);
}

void VideoAdsManager::OnVideoAdsDidFinish(const std::string& placementId, rt::ShowResult) {
    if (placementId == RewardedVideoPlacementId) RunCallback();
}

void VideoAdsManager::RunCallback() const {
    // A copy runs: the callback may show another video, which replaces the stored one.
    const RewardedVideoCallback callback = _rewardedVideoCallback;
    if (callback) callback();
}

}  // namespace game
