#pragma once

#include <string>

#include "runtime/ads/AdSettings.h"
#include "runtime/ads/RewardedVideoService.h"

namespace rt {

/// The rewarded video of the game's own house adverts: a full-screen clip over the frozen
/// game with a countdown. Its one placement is ready `videoReadySeconds` of real time after
/// Initialize and again after each video; a video runs `videoSeconds` and may be skipped
/// once `skipAfterSeconds` of it have passed. The renderer draws the clip and the
/// countdown while `Playing()`.
class HouseVideoService final : public RewardedVideoService {
public:
    HouseVideoService(std::string placementId, const AdSettings::HouseTimings& timings,
                      EventLog* events);

    /// Starts the wait for the first video; later calls do nothing.
    void Initialize(const std::string& gameId) override;
    PlacementState GetPlacementState(const std::string& placementId) const override;
    /// Readiness and the end of a video arrive from here.
    void Update(float unscaledSeconds) override;

    bool Playing() const { return _phase == Phase::Playing; }
    /// Seconds of the playing video still to run; 0 when none plays.
    float RemainingSeconds() const;
    /// True while a video plays that may now be skipped.
    bool CanSkip() const;
    /// Ends the playing video as `Skipped` (the finish notification arrives inside the
    /// call) when skipping is allowed; returns whether it was.
    bool Skip();

protected:
    void StartShow(const std::string& placementId) override;

private:
    enum class Phase { Uninitialized, Waiting, Ready, Playing };

    void Finish(ShowResult result);

    std::string _placementId;
    AdSettings::HouseTimings _timings;
    Phase _phase = Phase::Uninitialized;
    float _elapsed = 0.0f;  // in the current phase
};

}  // namespace rt
