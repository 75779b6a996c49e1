#include "enemies/EnemyBehaviours.h"

#include "enemies/BulletCannonData.h"
#include "enemies/BulletCannonManager.h"
#include "enemies/BulletController.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyData.h"
#include "runtime/reflect/Registry.h"

namespace game {

void RegisterEnemyBehaviours(rt::Registry& registry) {
    registry.AddAsset<EnemyData>("EnemyData");
    registry.AddAsset<BulletCannonData>("BulletCannonData");
    registry.Add<BulletCannonManager>("BulletCannonManager");
    registry.Add<BulletController>("BulletController");
    registry.Add<EnemyController>("EnemyController");
}

}  // namespace game
