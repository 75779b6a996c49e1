#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/ads/BannerView.h"

namespace rt {

/// A banner advert service as the game's banner manager sees it: set up once, asked for
/// the banner size that suits the screen, and asked for banner strips at the top or the
/// bottom. Everything it reports back (the end of its set-up, a banner that has loaded)
/// happens inside Update, on the frame-loop thread. The base completes the set-up at the
/// first Update after Initialize, the same for every service built in.
class BannerService {
public:
    BannerService(const BannerService&) = delete;
    BannerService& operator=(const BannerService&) = delete;
    virtual ~BannerService() = default;

    /// Sets the service up; `onInitialized` runs from the next Update.
    void Initialize(std::function<void()> onInitialized);
    /// The screen the banners are laid out on, in pixels; the application keeps it current.
    void SetScreenSize(int width, int height) { _screen = {width, height}; }
    BannerSize ScreenSize() const { return _screen; }
    /// As wide as the screen, with the height the service chooses for the screen's size
    /// and orientation.
    virtual BannerSize AdaptiveBannerSize() const = 0;
    /// A new banner that shows nothing until it is asked to load an advert.
    virtual std::unique_ptr<BannerView> CreateBanner(const std::string& adUnitId, BannerSize size,
                                                     BannerPosition position) = 0;
    /// Advances the service by one frame of real (unscaled) time: completes the set-up,
    /// then lets the service load its banners.
    void Update(float unscaledSeconds);

protected:
    BannerService() = default;

    /// One frame of the service's own work.
    virtual void Advance(float unscaledSeconds) = 0;

private:
    std::function<void()> _onInitialized;
    BannerSize _screen;
};

}  // namespace rt
