/*
 * Creates the options through Instance, then applies them to mixer and platform.
 */
#include "screens/OptionsInitializer.h"

#include "screens/OptionsManager.h"

namespace game {

void OptionsInitializer::OnLoad(rt::Services& services) const {
    OptionsManager::Instance(services).Apply();
}

}  // namespace game
