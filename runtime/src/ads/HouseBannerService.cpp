/*
 * Runs the house banners: it makes the views, keeps a list of the live ones and passes the frame
 * time on to them. The views are owned by the caller, so each adds itself to the list and takes
 * itself off.
 */
#include "runtime/ads/HouseBannerService.h"

#include <algorithm>

namespace rt {

HouseBannerService::HouseBannerService(std::string adUnitId, float loadSeconds, EventLog* events)
    : _adUnitId(std::move(adUnitId)), _loadSeconds(loadSeconds), _events(events) {}

HouseBannerService::~HouseBannerService() {
    // Views may outlive the service; clearing their pointer stops them from detaching from a dead
    // object.
    for (HouseBannerView* banner : _banners) banner->_service = nullptr;
}

BannerSize HouseBannerService::AdaptiveBannerSize() const {
    const BannerSize screen = ScreenSize();
    // Both divisions round to nearest. A 1080 by 1920 screen gives 54160 / 320 = 169 for the strip
    // and 28850 / 100 = 288 for the limit, so the banner is 169 high.
    const int stripHeight = (screen.width * 50 + 160) / 320;
    const int heightLimit = (screen.height * 15 + 50) / 100;
    return {screen.width, std::min(stripHeight, heightLimit)};
}

std::unique_ptr<BannerView> HouseBannerService::CreateBanner(const std::string& adUnitId,
                                                             BannerSize size,
                                                             BannerPosition position) {
    return std::make_unique<HouseBannerView>(*this, adUnitId == _adUnitId, position, size, _events);
}

void HouseBannerService::Advance(float unscaledSeconds) {
    for (HouseBannerView* banner : _banners) banner->Advance(unscaledSeconds, _loadSeconds);
}

void HouseBannerService::Attach(HouseBannerView& banner) {
    _banners.push_back(&banner);
}

void HouseBannerService::Detach(HouseBannerView& banner) {
    std::erase(_banners, &banner);
}

}  // namespace rt
