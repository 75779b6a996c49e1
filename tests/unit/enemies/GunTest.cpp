// Guns and their bullets in the miniature game scene: burst timing, aim and its error, the
// callback after automatic shots, and the bullets' straight flight out of the playfield.

#include <gmock/gmock.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/BulletCannonManager.h"
#include "enemies/BulletController.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::DoubleNear;
using ::testing::Pointwise;

// A power of two, so that the gun's timers add up exactly.
constexpr double Step = 1.0 / 64.0;

class GunTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        Object("Player").SetPosition({0.0f, -5.0f, 0.0f});
    }

    // A gun of one of the test templates standing in the sky layer at `position`.
    game::BulletCannonManager& Gun(const std::string& name = "TestGun",
                                   rt::Vec3 position = {0.0f, 5.0f, 0.0f}) {
        return *Spawn(name, position).GetBehaviour<game::BulletCannonManager>();
    }

    std::vector<game::BulletController*> Bullets() const {
        std::vector<game::BulletController*> bullets;
        for (rt::SceneObject* o : Clones("TestBullet")) {
            bullets.push_back(o->GetBehaviour<game::BulletController>());
        }
        return bullets;
    }

    // The times at which shots left during `seconds` of play; the first bullets leave the
    // playfield before the last are fired, so each is known by its serial.
    std::vector<double> ShotTimes(double seconds) {
        std::vector<double> times;
        std::set<std::uint64_t> seen;
        for (int frame = 1; frame * Step <= seconds + 1e-9; ++frame) {
            Frame(Step);
            for (const game::BulletController* bullet : Bullets()) {
                if (seen.insert(bullet->Object().Serial()).second) times.push_back(frame * Step);
            }
        }
        return times;
    }
};

TEST_F(GunTest, BurstsFollowTheFireAndCoolingIntervals) {
    struct Case {
        const char* gun;
        std::vector<double> shots;
    };
    const Case cases[] = {
        // Three a burst half a second apart, then two seconds of cooling; the frame in which
        // the cooling ends already counts towards the next shot.
        {"TestGun", {0.5, 1.0, 1.5, 4.0 - Step, 4.5 - Step, 5.0 - Step}},
        // No cooling: a shot every interval without end.
        {"TestEndlessGun", {0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 3.5, 4.0, 4.5, 5.0}},
        // No ammunition: it never fires by itself.
        {"TestSilentGun", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gun);
        rt::SceneObject& gun = Gun(c.gun).Object();
        EXPECT_THAT(ShotTimes(5.2), Pointwise(DoubleNear(1e-9), c.shots));
        scene.Destroy(gun);
        for (game::BulletController* bullet : Bullets()) scene.Destroy(bullet->Object());
        Frame(Step);
    }
}

TEST_F(GunTest, AnExactGunAimsAtTheShipAndItsBulletFliesThere) {
    Object("Player").SetPosition({3.0f, -3.0f, 0.0f});
    game::BulletCannonManager& gun = Gun("TestSilentGun", {-1.0f, 1.0f, 0.0f});
    Frame(Step);
    gun.Fire(-45.0f);
    ASSERT_EQ(Bullets().size(), 1u);
    game::BulletController& bullet = *Bullets()[0];
    EXPECT_FLOAT_EQ(bullet.degree, -45.0f);
    EXPECT_EQ(bullet.Object().Parent(), &Object("SkyManager"));
    EXPECT_EQ(bullet.Object().Position(), (rt::Vec3{-1.0f, 1.0f, 0.0f}));
    // 4 * sqrt(2) units at 5 units a second.
    Run(4.0 * std::sqrt(2.0) / game::BulletController::Speed, Step);
    const rt::Vec3 at = bullet.Object().Position();
    EXPECT_NEAR(at.x, 3.0f, 0.06f);
    EXPECT_NEAR(at.y, -3.0f, 0.06f);

    // Burst data aims exactly (hit rate 1) on automatic shots.
    Gun("TestGun", {-1.0f, 1.0f, 0.0f});
    Run(0.5, Step);
    ASSERT_EQ(Bullets().size(), 2u);
    EXPECT_NEAR(Bullets()[1]->degree, -45.0f, 1e-4f);
}

TEST_F(GunTest, AimedShotsErrWithinTheHitRatesSpread) {
    // The silent gun's hit rate of 0.9 errs by up to 18 degrees either way of -90.
    game::BulletCannonManager& gun = Gun("TestSilentGun");
    Frame(Step);
    float lowest = 0.0f;
    float highest = -180.0f;
    for (int i = 0; i < 200; ++i) {
        const float degree = gun.FireToPlayer();
        lowest = std::min(lowest, degree);
        highest = std::max(highest, degree);
    }
    EXPECT_GE(lowest, -108.0f);
    EXPECT_LE(highest, -72.0f);
    EXPECT_LT(lowest, -104.0f);
    EXPECT_GT(highest, -76.0f);
}

TEST_F(GunTest, AfterFireHearsOnlyTheAutomaticShots) {
    game::BulletCannonManager& gun = Gun();
    std::vector<float> heard;
    gun.afterFire = [&heard](float degree) { heard.push_back(degree); };
    Frame(Step);
    gun.Fire(10.0f);
    gun.FireToPlayer();
    EXPECT_TRUE(heard.empty());
    Run(0.5, Step);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_NEAR(heard[0], -90.0f, 1e-4f);
    EXPECT_EQ(Bullets().size(), 3u);
}

TEST_F(GunTest, ABulletOnTheBorderStaysAndLeavesTheFrameAfterItCrosses) {
    game::BulletCannonManager& gun = Gun("TestSilentGun", {7.0f - 5.0f / 64.0f, 0.0f, 0.0f});
    Frame(Step);
    gun.Fire(0.0f);
    rt::ObjectRef bullet = &Bullets()[0]->Object();
    Frame(Step);  // tests x just inside, then moves onto 7
    Frame(Step);  // tests exactly 7: stays, moves past
    EXPECT_TRUE(bullet);
    EXPECT_FLOAT_EQ(bullet->LocalPosition().x, 7.0f + 5.0f / 64.0f);
    Frame(Step);
    EXPECT_FALSE(bullet);
}

}  // namespace
}  // namespace gametest
