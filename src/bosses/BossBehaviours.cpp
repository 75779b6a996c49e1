#include "bosses/BossBehaviours.h"

#include <string>

#include "bosses/Boss2Controller.h"
#include "bosses/Boss4Controller.h"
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

// Every boss kind is refused at load without its core shape or its sprite.
template <class Kind>
void AddBoss(rt::Registry& registry, std::string name) {
    registry.Add<Kind>(std::move(name)).CheckObject(&BossController::ObjectProblems);
}

}  // namespace

void RegisterBossBehaviours(rt::Registry& registry) {
    registry.Add<BossManager>("BossManager").CheckObject(&BossManager::ObjectProblems);
    registry.Add<BossShieldsController>("BossShieldsController")
        .CheckObject(&BossShieldsController::ObjectProblems);
    AddBoss<BossController>(registry, "BossController");
    AddBoss<Boss2Controller>(registry, "Boss2Controller");
    AddBoss<Boss4Controller>(registry, "Boss4Controller");
    AddBoss<Boss8Controller>(registry, "Boss8Controller");
    registry.Add<LaserController>(LaserController::ClassName);
    registry.Add<WaveCannonController>(WaveCannonController::ClassName);
    registry.Add<PlasmaCannonController>(PlasmaCannonController::ClassName)
        .CheckObject(&PlasmaCannonController::ObjectProblems);
    registry.Add<RingLaserController>(RingLaserController::ClassName);
}

}  // namespace game
