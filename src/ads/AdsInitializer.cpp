/*
 * Passes the advert services through one slot per world: OnLoad writes it, Services reads it, null
 * until the first write.
 */
#include "ads/AdsInitializer.h"

#include "runtime/scene/Services.h"

namespace game {
namespace {

struct HandedServices {
    rt::AdServices* ads = nullptr;
};

}  // namespace

void AdsInitializer::OnLoad(rt::Services& services) const {
    services.instances.Get<HandedServices>().ads = services.ads;
}

rt::AdServices* AdsInitializer::Services(rt::Services& runtime) {
    return runtime.instances.Get<HandedServices>().ads;
}

}  // namespace game
