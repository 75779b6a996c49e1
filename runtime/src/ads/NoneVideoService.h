#pragma once

#include "runtime/ads/RewardedVideoService.h"

namespace rt {

/// The rewarded-video service of a game that shows no adverts: no placement is ever
/// available, so every show fails at once and the game's continue goes ahead without one.
class NoneVideoService final : public RewardedVideoService {
public:
    explicit NoneVideoService(EventLog* events) : RewardedVideoService(events) {}

    void Initialize(const std::string&) override {}
    PlacementState GetPlacementState(const std::string&) const override {
        return PlacementState::NotAvailable;
    }
    void Update(float) override {}

protected:
    // Never called: the base shows only placements that are ready.
    void StartShow(const std::string&) override {}
};

}  // namespace rt
