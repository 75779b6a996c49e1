#pragma once

#include "runtime/ads/BannerService.h"

namespace rt {

/// The banner service of a game that shows no adverts: banners are made and requested as
/// usual (and logged), but none ever loads.
class NoneBannerService final : public BannerService {
public:
    explicit NoneBannerService(EventLog* events) : _events(events) {}

    /// As wide as the screen and 0 high: nothing is ever shown.
    BannerSize AdaptiveBannerSize() const override { return {ScreenSize().width, 0}; }
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                             BannerPosition position) override;

protected:
    void Advance(float) override {}

private:
    EventLog* _events;
};

}  // namespace rt
