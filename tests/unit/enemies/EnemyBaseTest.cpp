// The airborne enemy base: its gun found on the child, hits against the shield, the score,
// explosion and removal of a destroyed enemy, and the border test on its place in the sky.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "enemies/EnemyController.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

class EnemyBaseTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
    }

    game::EnemyController& Enemy(rt::Vec3 position = {}) {
        game::EnemyController& enemy =
            *Spawn("TestEnemy", position).GetBehaviour<game::EnemyController>();
        Frame();
        return enemy;
    }

    int Score() const { return Fields()["_score"]; }
};

TEST_F(EnemyBaseTest, BeginFindsTheGunOnTheChildNamedBulletCannon) {
    game::EnemyController& enemy = Enemy();
    ASSERT_NE(enemy.GetBulletCannonManager(), nullptr);
    EXPECT_EQ(enemy.GetBulletCannonManager()->Object().Name(), "BulletCannon");
}

TEST_F(EnemyBaseTest, TheHitThatTakesTheShieldBelowZeroDestroysOnce) {
    // ToughEnemy: shield 3, score 100.
    game::EnemyController& enemy = Enemy({1.0f, 2.0f, 0.0f});
    rt::ObjectRef object = &enemy.Object();
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_FALSE(enemy.Hit(1));  // exactly 0 left: still alive
    EXPECT_TRUE(Clones("Explosion").empty());
    EXPECT_TRUE(enemy.Hit(1));
    EXPECT_EQ(Score(), 100);
    ASSERT_EQ(Clones("Explosion").size(), 1u);
    EXPECT_EQ(Clones("Explosion")[0]->Position(), (rt::Vec3{1.0f, 2.0f, 0.0f}));
    EXPECT_EQ(Clones("Explosion")[0]->Parent(), &Object("SkyManager"));

    // Still there for the rest of the frame, and a second shot in it changes nothing.
    EXPECT_TRUE(object);
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_EQ(Score(), 100);
    EXPECT_EQ(Clones("Explosion").size(), 1u);
    scene.RemovalStep();
    EXPECT_FALSE(object);
}

TEST_F(EnemyBaseTest, AHitBeforeTheFirstBeginDoesNothing) {
    // Spawned during this frame's Tick and met by a shot in its contacts.
    game::EnemyController& enemy = *Spawn("TestEnemy", {}).GetBehaviour<game::EnemyController>();
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_EQ(Score(), 0);
    EXPECT_TRUE(Clones("Explosion").empty());
    Frame();
    // ToughEnemy's whole shield of 3 is there.
    EXPECT_FALSE(enemy.Hit(3));
    EXPECT_TRUE(enemy.Hit(1));
    EXPECT_EQ(Score(), 100);
}

TEST_F(EnemyBaseTest, AnEnemyOnTheBorderLineStaysAndOneBeyondItLeaves) {
    rt::ObjectRef onLine = &Spawn("TestEnemy", {7.0f, 0.0f, 0.0f});
    rt::ObjectRef beyond = &Spawn("TestEnemy", {0.0f, -8.01f, 0.0f});
    Frame();
    EXPECT_TRUE(onLine);
    EXPECT_FALSE(beyond);
}

}  // namespace
}  // namespace gametest
