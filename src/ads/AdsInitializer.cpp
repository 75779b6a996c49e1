/*
 * Keeps the advert services pointer in a static, so the last load wins.
 */
#include "ads/AdsInitializer.h"

#include "runtime/scene/Services.h"

namespace game {

void AdsInitializer::OnLoad(rt::Services& services) const {
    _services = services.ads;
}

}  // namespace game
