// Ground turrets riding a carrier that stands in for the scrolling ground: hidden, out of
// reach of shots and with the gun held above the playfield, shown and firing on screen, gone
// once past the bottom, and destroyed by hits with their score, explosion and ground
// explosion.

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/GroundEnemyController.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::UnorderedElementsAre;

// Powers of two, so that timers and positions add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float Drop = 1.0f / 16.0f;

class GroundEnemyTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        Object("Player").SetPosition({0.0f, -6.0f, 0.0f});
        carrier = &scene.CreateObject("Carrier");
        carrier->SetPosition({0.5f, -1.0f, 0.0f});
    }

    // A turret of a test template riding on the carrier, at a world position.
    game::GroundEnemyController& Turret(const std::string& name, rt::Vec3 position) {
        rt::SceneObject& turret = scene.Instantiate(world.Template(name), carrier);
        turret.SetPosition(position);
        return *turret.GetBehaviour<game::GroundEnemyController>();
    }

    // Lowers the carrier by `drop`, as the scrolling ground would, and runs a frame.
    void Carry(float drop = Drop) {
        carrier->Translate({0.0f, -drop, 0.0f});
        Frame(Step);
    }

    static bool Shown(const game::GroundEnemyController& turret) {
        return turret.Object().Sprite()->enabled;
    }

    std::size_t Bullets() const { return Clones("TestBullet").size(); }

    rt::SceneObject* carrier = nullptr;
};

TEST_F(GroundEnemyTest, AboveTheTopLineItIsHiddenSilentAndUnshootableAndOnScreenItFires) {
    // GroundTestTurret's gun fires every 0.5 s without pause.
    game::GroundEnemyController& turret = Turret("GroundTestTurret", {1.0f, 7.5f + Drop, 0.0f});
    Run(2.0, Step);
    EXPECT_FALSE(Shown(turret));
    EXPECT_FALSE(turret.Object().Shape()->enabled) << "shots pass a turret not yet shown";
    ASSERT_NE(turret.GetBulletCannonManager(), nullptr);
    EXPECT_EQ(turret.GetBulletCannonManager()->Object().Name(), "BulletCannon");
    EXPECT_FALSE(turret.GetBulletCannonManager()->Enabled());
    EXPECT_EQ(Bullets(), 0u);

    Carry();  // exactly on the top line
    EXPECT_TRUE(Shown(turret));
    EXPECT_TRUE(turret.Object().Shape()->enabled);
    EXPECT_TRUE(turret.GetBulletCannonManager()->Enabled());
    int frames = 0;
    while (Bullets() == 0 && frames < 64) {
        Frame(Step);
        ++frames;
    }
    EXPECT_NEAR(frames * Step, 0.5, Step);
}

TEST_F(GroundEnemyTest, AShownTurretStaysOnTheBottomLineAndLeavesBelowIt) {
    game::GroundEnemyController& bunker = Turret("GroundTestBunker", {0.0f, -7.5f + Drop, 0.0f});
    const rt::ObjectRef object = &bunker.Object();
    Frame(Step);
    EXPECT_TRUE(Shown(bunker));
    EXPECT_EQ(bunker.GetBulletCannonManager(), nullptr);
    Carry();  // exactly on the bottom line
    EXPECT_TRUE(object);
    Carry();
    EXPECT_FALSE(object);
    EXPECT_EQ(Bullets(), 0u);
}

TEST_F(GroundEnemyTest, OnlyTheBottomLineRemovesATurret) {
    // Unlike the airborne enemies a turret has no border check: far above it waits hidden.
    game::GroundEnemyController& high = Turret("GroundTestTurret", {0.0f, 100.0f, 0.0f});
    const rt::ObjectRef highObject = &high.Object();
    // One that begins below the screen is shown and leaves in its first Tick.
    const rt::ObjectRef low = &Turret("GroundTestBunker", {0.0f, -9.0f, 0.0f}).Object();
    Run(1.0, Step);
    EXPECT_TRUE(highObject);
    EXPECT_FALSE(Shown(high));
    EXPECT_FALSE(low);
}

struct Toughness {
    const char* turret;
    int hitsToDestroy;
    int score;
};

void PrintTo(const Toughness& toughness, std::ostream* os) {
    *os << toughness.turret;
}

class GroundEnemyHitTest : public GroundEnemyTest,
                           public ::testing::WithParamInterface<Toughness> {};

TEST_P(GroundEnemyHitTest, TheHitThatTakesTheShieldBelowZeroScoresAndExplodesOnTheGroundOnce) {
    game::GroundEnemyController& turret = Turret(GetParam().turret, {2.0f, 3.0f, 0.0f});
    const rt::ObjectRef object = &turret.Object();
    Frame(Step);
    TakeSounds();
    for (int hit = 1; hit < GetParam().hitsToDestroy; ++hit) EXPECT_FALSE(turret.Hit(1)) << hit;
    EXPECT_TRUE(Clones("Explosion").empty());
    EXPECT_TRUE(turret.Hit(1));
    EXPECT_EQ(Fields()["_score"], GetParam().score);
    EXPECT_THAT(TakeSounds(), ElementsAre("Explosion", "GroundExplosion"));
    for (const char* name : {"Explosion", "GroundExplosion"}) {
        ASSERT_EQ(Clones(name).size(), 1u) << name;
        // Under the turret's parent, so that both ride on with the ground.
        EXPECT_EQ(Clones(name)[0]->Parent(), carrier) << name;
        EXPECT_EQ(Clones(name)[0]->Position(), (rt::Vec3{2.0f, 3.0f, 0.0f})) << name;
    }

    // A second shot in the frame of the destroying one finds it already gone.
    EXPECT_TRUE(object);
    EXPECT_FALSE(turret.Hit(1));
    EXPECT_EQ(Fields()["_score"], GetParam().score);
    EXPECT_EQ(Clones("GroundExplosion").size(), 1u);
    EXPECT_THAT(TakeSounds(), IsEmpty());
    scene.RemovalStep();
    EXPECT_FALSE(object);
}

INSTANTIATE_TEST_SUITE_P(Shields, GroundEnemyHitTest,
                         // WeakEnemy: shield 0, 10 points; ToughEnemy: shield 3, 100 points.
                         ::testing::Values(Toughness{"GroundTestWeakTurret", 1, 10},
                                           Toughness{"GroundTestTurret", 4, 100}),
                         [](const auto& info) { return std::string(info.param.turret); });

TEST_F(GroundEnemyTest, TheObjectCheckNamesWhatATurretLacks) {
    rt::SceneObject& bare = scene.CreateObject("Bare");
    scene.CreateObject("BulletCannon", &bare);
    const auto& lacking = bare.AddBehaviour<game::GroundEnemyController>();
    EXPECT_THAT(game::GroundEnemyController::ObjectProblems(lacking),
                UnorderedElementsAre(HasSubstr("_enemyData"), HasSubstr("sprite"),
                                     HasSubstr("BulletCannonManager")));
    for (const char* name : {"GroundTestTurret", "GroundTestBunker"}) {
        EXPECT_THAT(game::GroundEnemyController::ObjectProblems(Turret(name, {0.0f, 50.0f, 0.0f})),
                    IsEmpty())
            << name;
    }
}

}  // namespace
}  // namespace gametest
