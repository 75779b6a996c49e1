/*
 * Supplies banners that can be requested and destroyed like others but never load, for a game
 * without adverts. The base view does the logging.
 */
#include "ads/NoneBannerService.h"

namespace rt {
namespace {

class EmptyBanner final : public BannerView {
public:
    EmptyBanner(BannerPosition position, BannerSize size, EventLog* events)
        : BannerView(position, size, events) {}

private:
    // Does nothing, so MarkLoaded is never reached.
    void StartLoading(const AdRequest&) override {}
};

}  // namespace

std::unique_ptr<BannerView> NoneBannerService::CreateBanner(const std::string&, BannerSize size,
                                                            BannerPosition position) {
    return std::make_unique<EmptyBanner>(position, size, _events);
}

}  // namespace rt
