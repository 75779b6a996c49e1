/*
 * Holds the life cycle shared by the banner kinds: requested, loaded, destroyed, with each step
 * logged when there is an event log. Derived classes start the load in StartLoading and report
 * back through MarkLoaded. Once a banner is destroyed, further requests and late load reports are
 * ignored.
 */
#include "runtime/ads/BannerView.h"

#include <nlohmann/json.hpp>

#include "runtime/core/EventLog.h"

namespace rt {
namespace {

nlohmann::ordered_json BannerEvent(const char* op) {
    return {{"type", "banner"}, {"op", op}};
}

}  // namespace

BannerView::BannerView(BannerPosition position, BannerSize size, EventLog* events)
    : _position(position), _size(size), _events(events) {}

// Release is not called from here, because the derived part is already gone; a derived class that
// needs it calls Destroy in its own destructor.
BannerView::~BannerView() {
    MarkDestroyed();
}

void BannerView::LoadAd(const AdRequest& request) {
    if (_destroyed) return;
    if (_events) {
        nlohmann::ordered_json event = BannerEvent("request");
        event["position"] = _position == BannerPosition::Top ? "Top" : "Bottom";
        _events->Add(std::move(event));
    }
    StartLoading(request);
}

void BannerView::Destroy() {
    if (MarkDestroyed()) Release();
}

void BannerView::MarkLoaded() {
    if (_destroyed) return;
    _loaded = true;
    if (_events) _events->Add(BannerEvent("loaded"));
}

bool BannerView::MarkDestroyed() {
    if (_destroyed) return false;
    _destroyed = true;
    if (_events) _events->Add(BannerEvent("destroy"));
    return true;
}

}  // namespace rt
