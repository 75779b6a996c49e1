#pragma once

#include <memory>

#include "runtime/ads/AdSettings.h"
#include "runtime/ads/BannerService.h"
#include "runtime/ads/RewardedVideoService.h"

namespace rt {

class EventLog;
class HouseBannerService;
class HouseVideoService;

/// The two advert services the game's managers talk to, made from the settings. The
/// application updates both once per frame with the unscaled frame time and, when the
/// house services run, draws their banners and their video.
struct AdServices {
    std::unique_ptr<BannerService> banner;
    std::unique_ptr<RewardedVideoService> video;
    /// The same services when they are the house ones, for the renderer; null otherwise.
    HouseBannerService* houseBanner = nullptr;
    HouseVideoService* houseVideo = nullptr;
    /// The settings the services were made from: the game's managers hand the services the
    /// account identifiers kept there.
    AdSettings settings;

    /// The services `settings` choose, reporting to `events` when it is given.
    static AdServices Create(const AdSettings& settings, EventLog* events);
};

}  // namespace rt
