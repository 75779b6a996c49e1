#include "screens/ScreenBehaviours.h"

#include "runtime/reflect/Registry.h"
#include "screens/AudioManager.h"
#include "screens/FadePanelController.h"

namespace game {

void RegisterScreenBehaviours(rt::Registry& registry) {
    registry.Add<FadePanelController>("FadePanelController");
    registry.Add<AudioManager>("AudioManager");
}

}  // namespace game
