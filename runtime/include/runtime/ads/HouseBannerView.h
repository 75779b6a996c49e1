#pragma once

#include "runtime/ads/BannerView.h"

namespace rt {

class HouseBannerService;

/// A strip of the game's own house adverts. Its service counts its load down from the
/// request; once loaded it shows until destroyed. A banner asked for an advert unit the
/// house service does not run never loads, like a request an advert network turns down.
class HouseBannerView final : public BannerView {
public:
    HouseBannerView(HouseBannerService& service, bool knownUnit, BannerPosition position,
                    BannerSize size, EventLog* events);
    ~HouseBannerView() override;

private:
    friend class HouseBannerService;

    void StartLoading(const AdRequest& request) override;
    void Release() override;
    // One frame of a load in progress, which completes after `loadSeconds` in all.
    void Advance(float seconds, float loadSeconds);

    HouseBannerService* _service;
    bool _knownUnit;
    bool _loading = false;
    float _elapsed = 0.0f;
};

}  // namespace rt
