/*
 * Keeps at most one banner for a world and passes its making, loading and removal to the banner
 * service. The manager takes whatever AdsInitializer holds at the first Instance call and never
 * asks again, so the services must be handed over before that.
 */
#include "ads/BannerAdManager.h"

#include <cstddef>

#include "ads/AdsInitializer.h"
#include "runtime/ads/AdServices.h"
#include "runtime/scene/Services.h"

namespace game {
namespace {

// Lives as long as the program, so the getters can return a reference to it.
const std::string NoIdentifier;

}  // namespace

std::span<const char* const> EnumNames(BannerAdManager::Position) {
    static constexpr const char* names[] = {"Top", "Bottom"};
    return names;
}

BannerAdManager& BannerAdManager::Instance(rt::Services& runtime) {
    return runtime.instances.Get<BannerAdManager>([&runtime] {
        return std::unique_ptr<BannerAdManager>(
            new BannerAdManager(AdsInitializer::Services(runtime)));
    });
}

const std::string& BannerAdManager::AppId() const {
    return _services != nullptr ? _services->settings.banner.appId : NoIdentifier;
}

const std::string& BannerAdManager::AdUnitId() const {
    return _services != nullptr ? _services->settings.banner.adUnitId : NoIdentifier;
}

// `_adPositions` follows the order of Position, whose value indexes it: Bottom is 1, the second
// entry.
BannerAdManager::BannerAdManager(rt::AdServices* services)
    : _services(services), _adPositions{rt::BannerPosition::Top, rt::BannerPosition::Bottom} {
    // The set-up is not awaited: a request made before it completes is left to the service.
    if (_services != nullptr) _services->banner->Initialize([] {});
}

void BannerAdManager::RequestBanner(Position position) {
    // Comes first so that the old view gets its Destroy call before its pointer is overwritten.
    DestroyBanner();
    if (_services == nullptr) return;
    rt::BannerService& service = *_services->banner;
    _bannerView = service.CreateBanner(AdUnitId(), service.AdaptiveBannerSize(),
                                       _adPositions[static_cast<std::size_t>(position)]);
    _bannerView->LoadAd(rt::AdRequest{});
}

void BannerAdManager::DestroyBanner() {
    if (!_bannerView) return;
    _bannerView->Destroy();
    _bannerView.reset();
}

}  // namespace game
