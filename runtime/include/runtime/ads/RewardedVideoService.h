#pragma once

#include <string>
#include <vector>

#include "runtime/ads/VideoListener.h"

namespace rt {

class EventLog;

/// Whether a placement can show a video now: `Ready`; `NotAvailable` (unknown to the
/// service, or no service); `Disabled` (switched off for the game); `Waiting` (an advert
/// is on its way); `NoFill` (no advert to be had).
enum class PlacementState { Ready, NotAvailable, Disabled, Waiting, NoFill };

/// A rewarded-video advert service as the game's video manager sees it. The base keeps the
/// listeners and is the one place that reports shows and their outcomes to the event log
/// and to the listeners, so a show of a placement that is not ready fails the same way
/// with every service.
class RewardedVideoService {
public:
    RewardedVideoService(const RewardedVideoService&) = delete;
    RewardedVideoService& operator=(const RewardedVideoService&) = delete;
    virtual ~RewardedVideoService() = default;

    /// Sets the service up for the game with identifier `gameId`.
    virtual void Initialize(const std::string& gameId) = 0;
    /// Adds a listener, which must live as long as the service or be removed before it goes;
    /// adding one twice has no further effect.
    void AddListener(VideoListener* listener);
    /// Forgets a listener; one never added is ignored.
    void RemoveListener(VideoListener* listener);
    bool IsReady(const std::string& placementId) const {
        return GetPlacementState(placementId) == PlacementState::Ready;
    }
    virtual PlacementState GetPlacementState(const std::string& placementId) const = 0;
    /// Starts the placement's video (the start notification arrives inside the call). A
    /// placement that is not ready reports an error and finishes as `Failed` inside the call.
    void Show(const std::string& placementId);
    /// Advances the service by one frame of real (unscaled) time: the game's clock stands
    /// still while a video plays.
    virtual void Update(float unscaledSeconds) = 0;

protected:
    explicit RewardedVideoService(EventLog* events) : _events(events) {}

    /// Plays the video of a placement that is ready; the service then calls NotifyFinish.
    virtual void StartShow(const std::string& placementId) = 0;

    void NotifyReady(const std::string& placementId);
    void NotifyError(const std::string& message);
    void NotifyStart(const std::string& placementId);
    void NotifyFinish(const std::string& placementId, ShowResult result);

private:
    template <class Call>
    void Notify(Call call);

    EventLog* _events;
    std::vector<VideoListener*> _listeners;
};

}  // namespace rt
