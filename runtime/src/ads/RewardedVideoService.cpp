/*
 * Holds what the rewarded-video services share: the listener list, the entry point for a show and
 * the notifications, with shows and their results logged. Show either passes a ready placement on
 * to the derived class's StartShow or reports the failure itself. Derived classes report progress
 * through the Notify methods.
 */
#include "runtime/ads/RewardedVideoService.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "runtime/core/EventLog.h"

namespace rt {
namespace {

const char* ResultName(ShowResult result) {
    switch (result) {
        case ShowResult::Finished:
            return "Finished";
        case ShowResult::Skipped:
            return "Skipped";
        case ShowResult::Failed:
            break;
    }
    return "Failed";
}

}  // namespace

void RewardedVideoService::AddListener(VideoListener* listener) {
    // Null and repeated listeners are ignored, so a listener is told once per event and one
    // removal is enough.
    if (listener && std::find(_listeners.begin(), _listeners.end(), listener) == _listeners.end()) {
        _listeners.push_back(listener);
    }
}

void RewardedVideoService::RemoveListener(VideoListener* listener) {
    std::erase(_listeners, listener);
}

void RewardedVideoService::Show(const std::string& placementId) {
    if (_events) _events->Add({{"type", "video"}, {"op", "show"}});
    if (!IsReady(placementId)) {
        // The failure is reported before Show returns: first the error, then a finish with Failed,
        // so code that waits for the finish also goes on when no video was ready.
        NotifyError("no video is ready for placement \"" + placementId + "\"");
        NotifyFinish(placementId, ShowResult::Failed);
        return;
    }
    StartShow(placementId);
}

void RewardedVideoService::NotifyReady(const std::string& placementId) {
    Notify([&](VideoListener& l) { l.OnVideoAdsReady(placementId); });
}

void RewardedVideoService::NotifyError(const std::string& message) {
    Notify([&](VideoListener& l) { l.OnVideoAdsDidError(message); });
}

void RewardedVideoService::NotifyStart(const std::string& placementId) {
    Notify([&](VideoListener& l) { l.OnVideoAdsDidStart(placementId); });
}

void RewardedVideoService::NotifyFinish(const std::string& placementId, ShowResult result) {
    if (_events) {
        _events->Add({{"type", "video"}, {"op", "finish"}, {"result", ResultName(result)}});
    }
    Notify([&](VideoListener& l) { l.OnVideoAdsDidFinish(placementId, result); });
}

// The size is read again on each pass, so a listener added during the notification is told of the
// same event.
template <class Call>
void RewardedVideoService::Notify(Call call) {
    // By index: a listener may add another listener while it is being told.
    for (std::size_t i = 0; i < _listeners.size(); ++i) call(*_listeners[i]);
}

}  // namespace rt
