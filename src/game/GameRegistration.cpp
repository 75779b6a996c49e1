#include "game/GameRegistration.h"

#include "game/GameBehaviours.h"
#include "player/PlayerBehaviours.h"
#include "runtime/ui/HitTesterKinds.h"
#include "screens/ScreenBehaviours.h"

namespace game {

void RegisterGame(rt::Registry& registry) {
    RegisterGameBehaviours(registry);
    RegisterPlayerBehaviours(registry);
    RegisterScreenBehaviours(registry);
}

void RegisterGameHitTesters(rt::HitTesterKinds& kinds) {
    (void)kinds;
}

}  // namespace game
