#pragma once

namespace rt {

class EventLog;

/// Where a banner strip sits: across the top or the bottom edge of the screen.
enum class BannerPosition { Top, Bottom };

/// A banner's size in screen pixels.
struct BannerSize {
    int width = 0;
    int height = 0;

    bool operator==(const BannerSize&) const = default;
};

/// A plain advert request: the game asks for no targeting and passes no extras.
struct AdRequest {};

/// One banner strip made by a banner service. It shows itself once the service has loaded
/// an advert into it; a load that fails shows nothing. Every banner, whatever its service,
/// reports its request, load and removal to the event log through this base, so the
/// events look the same for every service.
class BannerView {
public:
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;
    /// Removes the banner as Destroy does.
    virtual ~BannerView();

    /// Asks the service to load an advert into the banner. Does nothing once destroyed.
    void LoadAd(const AdRequest& request);
    /// Takes the banner off the screen for good; later calls do nothing.
    void Destroy();

    BannerPosition Position() const { return _position; }
    BannerSize Size() const { return _size; }
    /// True from the moment the service has filled the banner: it is on screen.
    bool Loaded() const { return _loaded && !_destroyed; }
    bool Destroyed() const { return _destroyed; }

protected:
    BannerView(BannerPosition position, BannerSize size, EventLog* events);

    /// The service has filled the banner; called from the service's Update.
    void MarkLoaded();

    /// The service starts loading an advert for a live banner.
    virtual void StartLoading(const AdRequest& request) = 0;
    /// The service lets go of the banner. Derived classes whose release does something
    /// call Destroy in their own destructor, while they still exist.
    virtual void Release() {}

private:
    bool MarkDestroyed();

    BannerPosition _position;
    BannerSize _size;
    EventLog* _events;
    bool _loaded = false;
    bool _destroyed = false;
};

}  // namespace rt
