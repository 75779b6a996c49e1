/*
 * Builds the pair of advert services, banner and rewarded video, that the settings select, and
 * returns them with a copy of those settings. For the house choice the result also carries typed
 * pointers to the same two objects; the other choice leaves these pointers untouched.
 */
#include "runtime/ads/AdServices.h"

#include "ads/NoneBannerService.h"
#include "ads/NoneVideoService.h"
#include "runtime/ads/HouseBannerService.h"
#include "runtime/ads/HouseVideoService.h"

namespace rt {

AdServices AdServices::Create(const AdSettings& settings, EventLog* events) {
    AdServices services;
    services.settings = settings;
    switch (settings.service) {
        case AdSettings::Service::House: {
            auto banner = std::make_unique<HouseBannerService>(
                settings.banner.adUnitId, settings.house.bannerLoadSeconds, events);
            auto video = std::make_unique<HouseVideoService>(settings.video.placement,
                                                             settings.house, events);
            // Taken before the moves below, which leave `banner` and `video` null. These raw
            // pointers own nothing.
            services.houseBanner = banner.get();
            services.houseVideo = video.get();
            services.banner = std::move(banner);
            services.video = std::move(video);
            break;
        }
        case AdSettings::Service::None:
            services.banner = std::make_unique<NoneBannerService>(events);
            services.video = std::make_unique<NoneVideoService>(events);
            break;
    }
    return services;
}

}  // namespace rt
