/*
 * Joins the registration functions of the separate folders into one call, and packs that call, the
 * hit testers' one and the data folder into world settings.
 */
#include "game/GameRegistration.h"

#include "ads/AdsBehaviours.h"
#include "bosses/BossBehaviours.h"
#include "enemies/EnemyBehaviours.h"
#include "game/GameBehaviours.h"
#include "player/PlayerBehaviours.h"
#include "runtime/ui/HitTesterKinds.h"
#include "screens/CustomPointerHitTester.h"
#include "screens/ScreenBehaviours.h"

namespace game {

void RegisterGame(rt::Registry& registry) {
    RegisterGameBehaviours(registry);
    RegisterPlayerBehaviours(registry);
    RegisterEnemyBehaviours(registry);
    RegisterBossBehaviours(registry);
    RegisterScreenBehaviours(registry);
    RegisterAdsBehaviours(registry);
}

void RegisterGameHitTesters(rt::HitTesterKinds& kinds) {
    // The name is a plain string, so renaming the class does not change it.
    kinds.Add<CustomPointerHitTester>("CustomPointerHitTester");
}

rt::WorldSettings GameWorldSettings(const std::filesystem::path& dataFolder) {
    rt::WorldSettings settings;
    settings.dataFolder = dataFolder;
    // Both functions are only handed over here, not called; main puts the same two in its
    // GameEntry.
    settings.registerGame = RegisterGame;
    settings.registerHitTesters = RegisterGameHitTesters;
    return settings;
}

}  // namespace game
