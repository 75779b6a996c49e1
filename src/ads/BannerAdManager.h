#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "runtime/ads/BannerView.h"

namespace rt {
struct AdServices;
}

namespace game {

/// Shows the game's one banner strip at the top or the bottom of the screen through the
/// banner advert service: the title screen's at the top, the game-over panel's at the
/// bottom. A plain object made on the first read of Instance and kept for the whole
/// process, so a banner stays up across scene changes until it is destroyed.
class BannerAdManager final {
public:
    enum class Position { Top, Bottom };

    /// The one manager; the first read sets the banner service up.
    static BannerAdManager& Instance();
    /// Test-only: forgets the manager (taking its banner down) so the next read of Instance
    /// makes a fresh one over the services handed over since.
    static void ResetInstanceForTests();

    /// The banner service's identifier of the application, from the advert settings; the
    /// service reads it from its own configuration, so nothing here passes it on. Empty
    /// without advert services.
    static const std::string& AppId();
    /// The banner unit every banner is made for, from the advert settings; empty without
    /// advert services.
    static const std::string& AdUnitId();

    /// Does nothing by itself: reading Instance to call it sets the manager up.
    void Initialize() {}
    /// Replaces any banner with a new one at `position` and asks the service to load it; it
    /// shows itself once loaded, and a failed load simply shows nothing.
    void RequestBanner(Position position);
    /// Takes the banner down; does nothing without one.
    void DestroyBanner();

private:
    BannerAdManager();

    // Never destroyed in play: the services end with the application's session, before the
    // process's statics would be torn down, and the banner must not reach them then.
    static inline BannerAdManager* _instance = nullptr;

    rt::AdServices* _services;
    std::unique_ptr<rt::BannerView> _bannerView;
    std::array<rt::BannerPosition, 2> _adPositions;
};

std::span<const char* const> EnumNames(BannerAdManager::Position);

}  // namespace game
