#include "player/PlayerBehaviours.h"

#include "player/PlayerController.h"
#include "runtime/reflect/Registry.h"

namespace game {

void RegisterPlayerBehaviours(rt::Registry& registry) {
    registry.Add<PlayerController>("PlayerController");
}

}  // namespace game
