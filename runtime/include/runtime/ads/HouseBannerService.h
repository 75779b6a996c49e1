#pragma once

#include <string>
#include <vector>

#include "runtime/ads/BannerService.h"
#include "runtime/ads/HouseBannerView.h"

namespace rt {

/// The banner service of the game's own house adverts: a banner loads `loadSeconds` of
/// real time after its request and then shows. The renderer draws the loaded ones of
/// `Banners()` at their edge of the screen.
class HouseBannerService final : public BannerService {
public:
    /// Serves the advert unit `adUnitId` only.
    HouseBannerService(std::string adUnitId, float loadSeconds, EventLog* events);
    /// Banners that outlive the service stop loading.
    ~HouseBannerService() override;

    /// The height of a 320 × 50 strip stretched to the screen's width, but no more than
    /// 15% of the screen's height, which is what limits it on a screen held sideways.
    BannerSize AdaptiveBannerSize() const override;
    std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                             BannerPosition position) override;

    /// The banners not yet destroyed, oldest first.
    const std::vector<HouseBannerView*>& Banners() const { return _banners; }

protected:
    void Advance(float unscaledSeconds) override;

private:
    friend class HouseBannerView;

    void Attach(HouseBannerView& banner);
    void Detach(HouseBannerView& banner);

    std::string _adUnitId;
    float _loadSeconds;
    EventLog* _events;
    std::vector<HouseBannerView*> _banners;
};

}  // namespace rt
