/*
 * A banner that loads by letting time pass: a request starts the count, and the service's updates
 * carry it to the load time. A view made for an unknown ad unit never starts counting, so it stays
 * unloaded.
 */
#include "runtime/ads/HouseBannerView.h"

#include "runtime/ads/HouseBannerService.h"

namespace rt {

HouseBannerView::HouseBannerView(HouseBannerService& service, bool knownUnit,
                                 BannerPosition position, BannerSize size, EventLog* events)
    : BannerView(position, size, events), _service(&service), _knownUnit(knownUnit) {
    _service->Attach(*this);
}

HouseBannerView::~HouseBannerView() {
    // Called here, while this class's Release can still be reached, to leave the service's list.
    Destroy();
}

void HouseBannerView::StartLoading(const AdRequest&) {
    _loading = _knownUnit;
    _elapsed = 0.0f;
}

void HouseBannerView::Release() {
    if (_service) _service->Detach(*this);
    _service = nullptr;
}

void HouseBannerView::Advance(float seconds, float loadSeconds) {
    if (!_loading) return;
    _elapsed += seconds;
    if (_elapsed < loadSeconds) return;
    _loading = false;
    MarkLoaded();
}

}  // namespace rt
