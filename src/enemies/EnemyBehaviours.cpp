/*
 * Enters the enemy behaviours and their data assets in the registry, each under a name and, where
 * its object must have certain parts, with a check that lists what is lacking. Two helper
 * templates keep the airborne kinds uniform: one attaches the base class's check alone, the other
 * joins it with the check for the drawn child.
 */
#include "enemies/EnemyBehaviours.h"

#include <string>

#include "enemies/BulletCannonData.h"
#include "enemies/BulletCannonManager.h"
#include "enemies/BulletController.h"
#include "enemies/Enemy10Controller.h"
#include "enemies/Enemy1Controller.h"
#include "enemies/Enemy2Controller.h"
#include "enemies/Enemy3Controller.h"
#include "enemies/Enemy4Controller.h"
#include "enemies/Enemy5Controller.h"
#include "enemies/Enemy6Controller.h"
#include "enemies/Enemy7Controller.h"
#include "enemies/Enemy8Controller.h"
#include "enemies/Enemy9Controller.h"
#include "enemies/EnemyController.h"
#include "enemies/EnemyData.h"
#include "enemies/EnemyManager.h"
#include "enemies/FlightSteps.h"
#include "enemies/GroundEnemyController.h"
#include "enemies/GroundManager.h"
#include "runtime/reflect/Registry.h"

namespace game {

namespace {

// Every airborne kind is refused at load without its data or its gun child.
template <class Kind>
void AddEnemy(rt::Registry& registry, std::string name) {
    // The check takes the base class by reference, so one function serves every Kind derived from
    // EnemyController.
    registry.Add<Kind>(std::move(name)).CheckObject(&EnemyController::ObjectProblems);
}

// The kinds that flip or turn their drawing need it on a child "Sprite" as well.
template <class Kind>
void AddSpriteChildEnemy(rt::Registry& registry, std::string name) {
    // Both checks run even if the first finds something, so an enemy without data, gun and drawn
    // child reports all three problems at once.
    registry.Add<Kind>(std::move(name)).CheckObject([](const Kind& enemy) {
        std::vector<std::string> problems = EnemyController::ObjectProblems(enemy);
        // The loop keeps the returned vector alive until it ends, so its strings can be moved out
        // instead of copied.
        for (std::string& problem : SpriteChildProblems(enemy.Object())) {
            problems.push_back(std::move(problem));
        }
        return problems;
    });
}

}  // namespace

void RegisterEnemyBehaviours(rt::Registry& registry) {
    registry.AddAsset<EnemyData>("EnemyData").RequireAllFields();
    registry.AddAsset<BulletCannonData>("BulletCannonData")
        .RequireAllFields()
        .Check(&BulletCannonData::Problems);
    registry.Add<BulletCannonManager>("BulletCannonManager")
        .CheckObject(&BulletCannonManager::ObjectProblems);
    registry.Add<BulletController>("BulletController");
    registry.Add<EnemyManager>("EnemyManager").CheckObject(&EnemyManager::ObjectProblems);
    registry.Add<GroundManager>("GroundManager");
    registry.Add<GroundEnemyController>("GroundEnemyController")
        .CheckObject(&GroundEnemyController::ObjectProblems);
    // The base is registered as a kind of its own: such an enemy takes hits and is held to the
    // border, but has no flight.
    AddEnemy<EnemyController>(registry, "EnemyController");
    AddEnemy<Enemy1Controller>(registry, "Enemy1Controller");
    AddEnemy<Enemy2Controller>(registry, "Enemy2Controller");
    // A kind that uses SpriteChild belongs with these two, since that lookup gives null when the
    // child is missing.
    AddSpriteChildEnemy<Enemy3Controller>(registry, "Enemy3Controller");
    AddSpriteChildEnemy<Enemy4Controller>(registry, "Enemy4Controller");
    AddEnemy<Enemy5Controller>(registry, "Enemy5Controller");
    AddEnemy<Enemy6Controller>(registry, "Enemy6Controller");
    AddEnemy<Enemy7Controller>(registry, "Enemy7Controller");
    AddEnemy<Enemy8Controller>(registry, "Enemy8Controller");
    AddEnemy<Enemy9Controller>(registry, "Enemy9Controller");
    AddEnemy<Enemy10Controller>(registry, "Enemy10Controller");
}

}  // namespace game
