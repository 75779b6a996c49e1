/*
 * Makes AdsInitializer known to the registry as a data asset, under its class name.
 */
#include "ads/AdsBehaviours.h"

#include "ads/AdsInitializer.h"
#include "runtime/reflect/Registry.h"

namespace game {

void RegisterAdsBehaviours(rt::Registry& registry) {
    registry.AddAsset<AdsInitializer>("AdsInitializer");
}

}  // namespace game
