/*
 * Enters the boss behaviours in the registry, tying each class to a name and, for some, to a check
 * of the object that carries it. The boss kinds go through AddBoss, so they share one check.
 */
#include "bosses/BossBehaviours.h"

#include <string>

#include "bosses/Boss1Controller.h"
#include "bosses/Boss2Controller.h"
#include "bosses/Boss3Controller.h"
#include "bosses/Boss4Controller.h"
#include "bosses/Boss5Controller.h"
#include "bosses/Boss6Controller.h"
#include "bosses/Boss7Controller.h"
#include "bosses/Boss8Controller.h"
#include "bosses/BossController.h"
#include "bosses/BossManager.h"
#include "bosses/BossShieldsController.h"
#include "bosses/LaserController.h"
#include "bosses/PlasmaCannonController.h"
#include "bosses/RingLaserController.h"
#include "bosses/WaveCannonController.h"
#include "runtime/reflect/Registry.h"

namespace game {

namespace {

// Every boss kind is refused at load without its tagged core shape, its sprite, or weapon
// templates that can serve.
template <class Kind>
void AddBoss(rt::Registry& registry, std::string name) {
    // The shared check calls the virtual WeaponProblems, so a new kind adds its own demands by
    // overriding that and needs no check function of its own.
    registry.Add<Kind>(std::move(name)).CheckObject(&BossController::ObjectProblems);
}

}  // namespace

void RegisterBossBehaviours(rt::Registry& registry) {
    registry.Add<BossManager>("BossManager").CheckObject(&BossManager::ObjectProblems);
    registry.Add<BossShieldsController>("BossShieldsController")
        .CheckObject(&BossShieldsController::ObjectProblems);
    // The base is registered as a kind too. Its Attack is empty, so such a boss comes in and then
    // holds its place until it is shot down.
    AddBoss<BossController>(registry, "BossController");
    AddBoss<Boss1Controller>(registry, "Boss1Controller");
    AddBoss<Boss3Controller>(registry, "Boss3Controller");
    AddBoss<Boss5Controller>(registry, "Boss5Controller");
    AddBoss<Boss6Controller>(registry, "Boss6Controller");
    AddBoss<Boss7Controller>(registry, "Boss7Controller");
    AddBoss<Boss2Controller>(registry, "Boss2Controller");
    AddBoss<Boss4Controller>(registry, "Boss4Controller");
    AddBoss<Boss8Controller>(registry, "Boss8Controller");
    // These names come from constants in the classes, not from literals here. Of these four, the
    // plasma piece alone has an object check.
    registry.Add<LaserController>(LaserController::ClassName);
    registry.Add<WaveCannonController>(WaveCannonController::ClassName);
    registry.Add<PlasmaCannonController>(PlasmaCannonController::ClassName)
        .CheckObject(&PlasmaCannonController::ObjectProblems);
    registry.Add<RingLaserController>(RingLaserController::ClassName);
}

}  // namespace game
