#include "player/PlayerBehaviours.h"

#include "runtime/reflect/Registry.h"

namespace game {

void RegisterPlayerBehaviours(rt::Registry& registry) {
    (void)registry;
}

}  // namespace game
