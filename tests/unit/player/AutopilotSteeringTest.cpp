// The built-in player of unattended runs, flying the real ship in the miniature game
// scene: it keeps clear of a bullet aimed at it, lines up under a target and goes for an
// item, moving no faster than a hand.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "ShipFixture.h"
#include "enemies/BulletController.h"

namespace gametest {
namespace {

class AutopilotSteeringTest : public ShipFixture {
protected:
    void SetUp() override {
        ShipFixture::SetUp();
        game::PlayerController::SwitchesOf(services).autopilot = true;
        EnterPlay();
        // The first steering frame brings the ship from its entry into the move range.
        Step();
    }

    float DistanceTo(const rt::SceneObject& object) const {
        const rt::Vec3 d = object.Position() - Ship().Position();
        return std::hypot(d.x, d.y);
    }
};

TEST_F(AutopilotSteeringTest, KeepsClearOfABulletFlyingStraightAtTheShip) {
    const rt::Vec3 start = Ship().Position();
    rt::SceneObject& bullet = Spawn("TestBullet", {start.x, start.y + 4.0f, 0.0f});
    bullet.GetBehaviour<game::BulletController>()->degree = 270.0f;
    float closest = DistanceTo(bullet);
    rt::Vec3 last = start;
    float fastest = 0.0f;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        closest = std::min(closest, DistanceTo(bullet));
        const rt::Vec3 d = Ship().Position() - last;
        fastest = std::max(fastest, std::hypot(d.x, d.y));
        last = Ship().Position();
    }
    // The two shapes (0.3 and 0.1) never touch, and the ship moved as a hand would.
    EXPECT_GT(closest, 0.4f);
    EXPECT_LE(fastest, 4.0f / 60.0f + 1e-4f);
}

TEST_F(AutopilotSteeringTest, LinesUpUnderATargetAndGoesForAnItem) {
    // Under the target the ship's shots find it, so it may not last the two seconds.
    rt::ObjectRef enemy = &Spawn("TestEnemy", {2.0f, 4.0f, 0.0f});
    float gap = 0.0f;
    for (int frame = 0; frame < 120 && enemy; ++frame) {
        gap = std::abs(Ship().Position().x - enemy->Position().x);
        Step();
    }
    EXPECT_LT(gap, 0.2f);

    rt::SceneObject& booster = Spawn("ShipBooster", {-1.0f, -3.0f, 0.0f});
    const float before = DistanceTo(booster);
    for (int frame = 0; frame < 60; ++frame) Step();
    EXPECT_LT(DistanceTo(booster), std::min(0.6f, before));
}

}  // namespace
}  // namespace gametest
