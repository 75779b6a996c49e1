#include "runtime/ads/BannerService.h"

#include <utility>

namespace rt {

void BannerService::Initialize(std::function<void()> onInitialized) {
    _onInitialized = std::move(onInitialized);
}

void BannerService::Update(float unscaledSeconds) {
    // Taken out first: the callback may initialise the service again.
    if (std::function<void()> done = std::exchange(_onInitialized, nullptr)) done();
    Advance(unscaledSeconds);
}

}  // namespace rt
