#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "runtime/ads/BannerView.h"

namespace rt {
struct AdServices;
struct Services;
}  // namespace rt

namespace game {

/// Shows the game's one banner strip at the top or the bottom of the screen through the
/// banner advert service: the title screen's at the top, the game-over panel's at the
/// bottom. A plain object made on the first read of Instance and kept as long as its world,
/// so a banner stays up across scene changes until it is destroyed.
class BannerAdManager final {
public:
    enum class Position { Top, Bottom };

    /// The one manager of the world of `runtime`; the first read sets the banner service up.
    static BannerAdManager& Instance(rt::Services& runtime);

    /// The banner service's identifier of the application, from the advert settings; the
    /// service reads it from its own configuration, so nothing here passes it on. Empty
    /// without advert services.
    const std::string& AppId() const;
    /// The banner unit every banner is made for, from the advert settings; empty without
    /// advert services.
    const std::string& AdUnitId() const;

    /// Does nothing by itself: reading Instance to call it sets the manager up.
    void Initialize() {}
    /// Replaces any banner with a new one at `position` and asks the service to load it; it
    /// shows itself once loaded, and a failed load simply shows nothing.
    void RequestBanner(Position position);
    /// Takes the banner down; does nothing without one.
    void DestroyBanner();

private:
    explicit BannerAdManager(rt::AdServices* services);

    rt::AdServices* _services;
    std::unique_ptr<rt::BannerView> _bannerView;
    std::array<rt::BannerPosition, 2> _adPositions;
};

std::span<const char* const> EnumNames(BannerAdManager::Position);

}  // namespace game
