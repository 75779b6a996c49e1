// Explosions spawned through the controller: placed, parented, heard once; the burst leaves
// at its animation's end and the ground scorch below the bottom of the sky.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "game/ExplosionController.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;

// Drives explosions through the manager's two spawn calls and follows them by clone name, parent,
// position and the sounds taken from the fixture. SetUp loads the scene, runs one frame and
// empties the sound list, so that each test hears only its own explosions. Removal is watched
// through rt::ObjectRef, which turns false once the object is gone; that happens in the removal
// step, not at the call that asks for it.
class ExplosionTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        TakeSounds();
    }
};

TEST_F(ExplosionTest, AnExplosionJoinsItsParentAtTheGivenPlaceAndMovesOnWithIt) {
    rt::SceneObject& sky = Object("SkyManager");
    sky.SetPosition({1.0f, 0.0f, 0.0f});
    manager->InstantiateExplosion({2.0f, 3.0f, 0.0f}, sky);
    EXPECT_THAT(TakeSounds(), ElementsAre("Explosion"));
    ASSERT_EQ(sky.Children().size(), 1u);
    rt::SceneObject& burst = *sky.Children()[0];
    EXPECT_EQ(burst.Name(), "Explosion(Clone)");
    // The place given is a world position: with the sky at x 1 the burst still stands at x 2, an
    // offset of (1, 3) from its parent. The sky's move to (0, -1) then brings it to (1, 2).
    EXPECT_EQ(burst.Position(), (rt::Vec3{2.0f, 3.0f, 0.0f}));
    sky.SetPosition({0.0f, -1.0f, 0.0f});
    EXPECT_EQ(burst.Position(), (rt::Vec3{1.0f, 2.0f, 0.0f}));
    Frame();
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(ExplosionTest, TheAnimationsEndRemovesTheBurst) {
    manager->InstantiateExplosion({}, Object("SkyManager"));
    rt::ObjectRef burst = Object("SkyManager").Children()[0];
    Frame();
    burst->GetBehaviour<game::ExplosionController>()->OnAnimationEventFinish();
    EXPECT_TRUE(burst);
    scene.RemovalStep();
    EXPECT_FALSE(burst);
}

TEST_F(ExplosionTest, TheGamesExplosionBurnsOutAndRemovesItself) {
    rt::World shipped{WorldOver(STRATOBLAST_TEST_DIR "/../data")};
    rt::ObjectRef burst = &scene.Instantiate(shipped.Template("Explosion"), &Object("SkyManager"));
    int frames = 0;
    // The limit of 600 frames ends the loop if the burst never goes.
    for (; burst && frames < 600; ++frames) Frame();
    EXPECT_FALSE(burst);
    EXPECT_GT(frames, 1);
}

TEST_F(ExplosionTest, AGroundEnemyPlaysBothSoundsAndItsScorchLeavesBelowTheSky) {
    rt::SceneObject& ground = scene.CreateObject("Ground");
    manager->InstantiateExplosion({0.0f, -7.0f, 0.0f}, ground);
    manager->InstantiateGroundExplosion({0.0f, -7.0f, 0.0f}, ground);
    EXPECT_THAT(TakeSounds(), ElementsAre("Explosion", "GroundExplosion"));
    rt::ObjectRef scorch = Clones("GroundExplosion")[0];
    EXPECT_EQ(scorch->Parent(), &ground);

    ground.SetPosition({0.0f, -0.5f, 0.0f});  // exactly -7.5 stays
    Frame();
    EXPECT_TRUE(scorch);
    // The scorch was placed at y -7, so the ground's -0.51 brings it to -7.51, just past the
    // limit.
    ground.SetPosition({0.0f, -0.51f, 0.0f});
    Frame();
    EXPECT_FALSE(scorch);
}

}  // namespace
}  // namespace gametest
