#include "game/GameBehaviours.h"

#include "runtime/reflect/Registry.h"

namespace game {

void RegisterGameBehaviours(rt::Registry& registry) {
    (void)registry;
}

}  // namespace game
