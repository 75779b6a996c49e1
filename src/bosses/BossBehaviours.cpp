#include "bosses/BossBehaviours.h"

#include <string>

#include "bosses/BossController.h"
#include "bosses/BossManager.h"
#include "bosses/BossShieldsController.h"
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
}

}  // namespace game
