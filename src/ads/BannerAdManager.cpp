/*
 * Keeps at most one banner view alive and drives it through the banner service. The manager takes
 * its services from AdsInitializer once, when Instance() first makes it, while the identifiers are
 * looked up afresh on each call. A request always clears the old view before a new one is made and
 * loaded.
 */
#include "ads/BannerAdManager.h"

#include <cstddef>

#include "ads/AdsInitializer.h"
#include "runtime/ads/AdServices.h"

namespace game {
namespace {

// The identifier getters return references, so their empty fallback has to outlive the call.
const std::string NoIdentifier;

}  // namespace

std::span<const char* const> EnumNames(BannerAdManager::Position) {
    static constexpr const char* names[] = {"Top", "Bottom"};
    return names;
}

BannerAdManager& BannerAdManager::Instance() {
    if (_instance == nullptr) _instance = new BannerAdManager();
    return *_instance;
}

void BannerAdManager::ResetInstanceForTests() {
    delete _instance;
    _instance = nullptr;
}

const std::string& BannerAdManager::AppId() {
    const rt::AdServices* services = AdsInitializer::Services();
    return services != nullptr ? services->settings.banner.appId : NoIdentifier;
}

const std::string& BannerAdManager::AdUnitId() {
    const rt::AdServices* services = AdsInitializer::Services();
    return services != nullptr ? services->settings.banner.adUnitId : NoIdentifier;
}

// The pointer is copied here once: AdsInitializer must have loaded before the first Instance(), or
// this manager stays without services until it is reset.
BannerAdManager::BannerAdManager()
    : _services(AdsInitializer::Services()),
      _adPositions{rt::BannerPosition::Top, rt::BannerPosition::Bottom} {
    // The set-up is not awaited: a request made before it completes is left to the service.
    if (_services != nullptr) _services->banner->Initialize([] {});
}

void BannerAdManager::RequestBanner(Position position) {
    DestroyBanner();
    if (_services == nullptr) return;
    rt::BannerService& service = *_services->banner;
    _bannerView = service.CreateBanner(AdUnitId(), service.AdaptiveBannerSize(),
                                       _adPositions[static_cast<std::size_t>(position)]);
    _bannerView->LoadAd(rt::AdRequest{});
}

// Dropping the view after Destroy() makes a second call do nothing.
void BannerAdManager::DestroyBanner() {
    if (!_bannerView) return;
    _bannerView->Destroy();
    _bannerView.reset();
}

}  // namespace game
