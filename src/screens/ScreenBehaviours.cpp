#include "screens/ScreenBehaviours.h"

#include "runtime/reflect/Registry.h"

namespace game {

void RegisterScreenBehaviours(rt::Registry& registry) {
    (void)registry;
}

}  // namespace game
