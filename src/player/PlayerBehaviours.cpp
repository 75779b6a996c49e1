/*
 * Adds six player behaviours to the registry, each under a string equal to its class name.
 * AutopilotSteering is absent because it is no behaviour: PlayerController holds it as a plain
 * member and calls it directly.
 */
#include "player/PlayerBehaviours.h"

#include "player/ItemController.h"
#include "player/ItemSlantShotController.h"
#include "player/MoveHintController.h"
#include "player/PlayerController.h"
#include "player/ShotController.h"
#include "player/SlantShotController.h"
#include "runtime/reflect/Registry.h"

namespace game {

void RegisterPlayerBehaviours(rt::Registry& registry) {
    registry.Add<PlayerController>("PlayerController");
    registry.Add<ShotController>("ShotController");
    registry.Add<SlantShotController>("SlantShotController");
    registry.Add<ItemController>("ItemController");
    registry.Add<ItemSlantShotController>("ItemSlantShotController");
    registry.Add<MoveHintController>("MoveHintController");
}

}  // namespace game
