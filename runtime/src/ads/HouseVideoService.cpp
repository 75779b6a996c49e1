/*
 * Plays the part of a rewarded-video network with a clock. After Initialize the phases run from
 * waiting to ready to playing and back to waiting, and `_elapsed` counts the time within the
 * current phase. Update drives the timed changes, the base class's Show leads to StartShow, and
 * listeners hear of each step through the base class.
 */
#include "runtime/ads/HouseVideoService.h"

#include <algorithm>

namespace rt {

HouseVideoService::HouseVideoService(std::string placementId,
                                     const AdSettings::HouseTimings& timings, EventLog* events)
    : RewardedVideoService(events), _placementId(std::move(placementId)), _timings(timings) {}

void HouseVideoService::Initialize(const std::string&) {
    // A repeated call must not restart the wait or cut off a video that is playing.
    if (_phase != Phase::Uninitialized) return;
    _phase = Phase::Waiting;
    _elapsed = 0.0f;
}

PlacementState HouseVideoService::GetPlacementState(const std::string& placementId) const {
    if (placementId != _placementId) return PlacementState::NotAvailable;
    switch (_phase) {
        case Phase::Uninitialized:
            return PlacementState::NotAvailable;
        case Phase::Ready:
            return PlacementState::Ready;
        // A playing video reports Waiting too, since the next one is not ready until this one has
        // ended and the wait has run again.
        case Phase::Waiting:
        case Phase::Playing:
            break;
    }
    return PlacementState::Waiting;
}

void HouseVideoService::Update(float unscaledSeconds) {
    if (_phase != Phase::Waiting && _phase != Phase::Playing) return;
    _elapsed += unscaledSeconds;
    if (_phase == Phase::Waiting && _elapsed >= _timings.videoReadySeconds) {
        // The phase changes before the listeners are told, so GetPlacementState already answers
        // Ready inside their callback.
        _phase = Phase::Ready;
        _elapsed = 0.0f;
        NotifyReady(_placementId);
    } else if (_phase == Phase::Playing && _elapsed >= _timings.videoSeconds) {
        Finish(ShowResult::Finished);
    }
}

float HouseVideoService::RemainingSeconds() const {
    return Playing() ? std::max(0.0f, _timings.videoSeconds - _elapsed) : 0.0f;
}

bool HouseVideoService::CanSkip() const {
    // With videoSeconds 15 and skipAfterSeconds 5, a video 6 seconds in can be skipped and has 9
    // seconds remaining.
    return Playing() && _elapsed >= _timings.skipAfterSeconds;
}

bool HouseVideoService::Skip() {
    if (!CanSkip()) return false;
    Finish(ShowResult::Skipped);
    return true;
}

void HouseVideoService::StartShow(const std::string&) {
    _phase = Phase::Playing;
    _elapsed = 0.0f;
    NotifyStart(_placementId);
}

void HouseVideoService::Finish(ShowResult result) {
    // The video is over before the listeners hear of it, so one that skips or shows from
    // inside the notification cannot finish it a second time.
    _phase = Phase::Waiting;
    _elapsed = 0.0f;
    NotifyFinish(_placementId, result);
}

}  // namespace rt
