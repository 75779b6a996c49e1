// What the ship's touch does: items picked up, attached or worth 100 when their slot is
// full, damage that strips every power-up and sends the ship to the bottom, the second
// before the life is taken, the wait for a running clock and the five invincible seconds.

#include <gmock/gmock.h>

#include <vector>

#include "ShipFixture.h"

namespace gametest {
namespace {

using Direction = game::ItemSlantShotController::ShotDirection;
using ::testing::ElementsAre;

class ShipContactTest : public ShipFixture {
protected:
    // A power of two keeps the timers' sums exact.
    static constexpr double Step64 = 1.0 / 64.0;

    rt::SceneObject& Bullet() { return Spawn("TestBullet", {0.0f, 5.0f, 0.0f}); }
    float Alpha() const { return Ship().Sprite()->color.a; }
    int Players() const { return Fields()["_players"]; }
};

TEST_F(ShipContactTest, ItemsAttachAtTheirSlotsAndSurplusOnesGiveAHundredEachWithPowerUp) {
    EnterPlay();
    Ship().SetPosition({1.0f, -1.0f, 0.0f});
    // Put on the ship, the booster is picked up by the frame's contacts.
    rt::SceneObject& booster = Spawn("ShipBooster", {0.0f, 3.0f, 0.0f});
    booster.SetPosition(Ship().Position());
    Frame();
    EXPECT_EQ(booster.Parent(), &Ship());
    EXPECT_EQ(booster.Position(), (rt::Vec3{1.0f, -1.375f, 0.0f}));
    EXPECT_EQ(ShipFields()["_moveSpeed"], 1.5f);
    EXPECT_TRUE(Player().ItemBooster());
    // Carried, it is a smaller pack beneath the ship, which it no longer covers.
    EXPECT_LT(booster.LossyScale().x, 1.0f);
    EXPECT_EQ(booster.Sprite()->sortingLayer, Ship().Sprite()->sortingLayer);
    EXPECT_LT(booster.Sprite()->order, Ship().Sprite()->order);

    struct Slot {
        Direction direction;
        const char* field;
        rt::Vec3 at;
    };
    for (const Slot& s :
         {Slot{Direction::FrontLeft, "_itemSlantShotFrontLeft", {0.1875f, -0.75f}},
          Slot{Direction::FrontRight, "_itemSlantShotFrontRight", {1.8125f, -0.75f}},
          Slot{Direction::BackLeft, "_itemSlantShotBackLeft", {0.1875f, -1.625f}}}) {
        SCOPED_TRACE(s.field);
        rt::SceneObject& pod = Pod(s.direction);
        Player().OnContact(pod);
        EXPECT_EQ(pod.Parent(), &Ship());
        EXPECT_EQ(pod.Position(), s.at);
        EXPECT_EQ(ShipFields()[s.field], pod.Path());
    }
    EXPECT_THAT(TakeSounds(), ElementsAre("PowerUp", "PowerUp", "PowerUp", "PowerUp"));
    EXPECT_EQ(Score(), 0);

    // The same booster touched again changes nothing; another booster, and a back-left pod
    // while the back-right slot is still empty, are surplus.
    Player().OnContact(booster);
    rt::ObjectRef secondBooster = &Spawn("ShipBooster", {});
    Player().OnContact(*secondBooster);
    rt::ObjectRef secondPod = &Pod(Direction::BackLeft);
    Player().OnContact(*secondPod);
    EXPECT_EQ(Score(), 200);
    EXPECT_FALSE(Player().ItemSlantShotBackRight());
    Frame();
    EXPECT_FALSE(secondBooster);
    EXPECT_FALSE(secondPod);
    EXPECT_TRUE(Player().ItemBooster());

    // Rapid fire is taken away on touch, and a second one gives no bonus.
    for (int i = 0; i < 2; ++i) {
        rt::ObjectRef rapid = &Spawn("ShipRapidFire", {});
        Player().OnContact(*rapid);
        Frame();
        EXPECT_FALSE(rapid);
    }
    EXPECT_TRUE(Player().ItemRapidFire());
    EXPECT_EQ(Score(), 200);
    EXPECT_THAT(TakeSounds(), ElementsAre("PowerUp", "PowerUp", "PowerUp", "PowerUp", "PowerUp"));
}

TEST_F(ShipContactTest, AHitWhileCarryingEverythingStripsItWithFiveExplosionsAndSendsTheShipDown) {
    EnterPlay();
    Ship().SetPosition({2.0f, 1.0f, 0.0f});
    CarryEverything();
    const std::vector<rt::SceneObject*> carried = Ship().Children();
    Player().OnContact(Bullet());

    // The ship and each pod explode; the booster goes without one.
    const std::vector<rt::SceneObject*> explosions = Clones("Explosion");
    ASSERT_EQ(explosions.size(), 5u);
    EXPECT_EQ(explosions[0]->Position(), (rt::Vec3{2.0f, 1.0f, 0.0f}));
    for (const rt::SceneObject* explosion : explosions) {
        EXPECT_EQ(explosion->Parent(), &Object("SkyManager"));
    }
    EXPECT_THAT(TakeSounds(),
                ElementsAre("Explosion", "Explosion", "Explosion", "Explosion", "Explosion"));
    for (const rt::SceneObject* item : carried) EXPECT_TRUE(item->IsBeingRemoved());
    EXPECT_EQ(Ship().Position(), (rt::Vec3{2.0f, -8.0f, 0.0f}));
    EXPECT_EQ(Alpha(), 0.5f);

    const auto fields = ShipFields();
    EXPECT_EQ(fields["_status"], "Wait");
    EXPECT_EQ(fields["_invincible"], true);
    EXPECT_EQ(fields["_moveSpeed"], 1.25f);
    EXPECT_EQ(fields["_shotInterval"], 0.125f);
    EXPECT_EQ(fields["_beforeWorldPoint"], nlohmann::json::array({0.0f, 0.0f, 0.0f}));
    for (const char* slot : {"_itemBooster", "_itemSlantShotFrontLeft", "_itemSlantShotFrontRight",
                             "_itemSlantShotBackLeft", "_itemSlantShotBackRight"}) {
        EXPECT_TRUE(fields[slot].is_null()) << slot;
    }
}

TEST_F(ShipContactTest, TheLifeGoesASecondAfterTheHitAndTheShipStaysHalfSeenForFiveSeconds) {
    EnterPlay();
    Player().OnContact(Bullet());
    TakeSounds();
    Run(63.0 / 64.0, Step64);
    EXPECT_EQ(Status(), "Wait");
    EXPECT_EQ(Players(), 3);
    Frame(Step64);
    EXPECT_EQ(Players(), 2);
    EXPECT_EQ(Status(), "InitAutoPlay");
    Frame(Step64);
    EXPECT_EQ(Status(), "AutoPlay");
    EXPECT_THAT(TakeSounds(), ElementsAre("Go"));

    // Invincible meanwhile: damage does nothing, items are still picked up.
    Player().OnContact(Bullet());
    Player().OnContact(Spawn("ShipBooster", {}));
    EXPECT_EQ(Players(), 2);
    EXPECT_EQ(Status(), "AutoPlay");
    EXPECT_TRUE(Player().ItemBooster());

    // Counted from the hit, whatever the status: five seconds end it.
    Run(5.0 - 66.0 / 64.0, Step64);
    EXPECT_EQ(Alpha(), 0.5f);
    Frame(Step64);
    EXPECT_EQ(Alpha(), 1.0f);
    EXPECT_EQ(ShipFields()["_invincible"], false);
    Player().OnContact(Bullet());
    EXPECT_EQ(Status(), "Wait");
}

TEST_F(ShipContactTest, ANewEntryWaitsForTheClockToRun) {
    EnterPlay();
    Player().OnContact(Bullet());
    Run(1.0, Step64);
    EXPECT_EQ(Status(), "InitAutoPlay");
    services.clock.SetTimeScale(0.0f);
    TakeSounds();
    Run(1.0);
    EXPECT_EQ(Status(), "InitAutoPlay");
    EXPECT_EQ(Ship().Position().y, -8.0f);
    EXPECT_TRUE(TakeSounds().empty());
    services.clock.SetTimeScale(1.0f);
    Frame();
    EXPECT_EQ(Status(), "AutoPlay");
    EXPECT_THAT(TakeSounds(), ElementsAre("Go"));
}

TEST_F(ShipContactTest, EveryDamagingTagCostsALifeUnlessTheShipIsMadeInvincible) {
    Frame();
    for (const char* tag : {"Bullet", "Enemy", "Obstacle", "BossShield", "BossCore"}) {
        SCOPED_TRACE(tag);
        rt::SceneObject& other = Spawn("ShipBooster", {});
        other.SetTag(tag);
        game::PlayerController::SwitchesOf(services).invincible = true;
        Player().OnContact(other);
        EXPECT_NE(Status(), "Wait");
        EXPECT_TRUE(Clones("Explosion").empty());
        EXPECT_FALSE(other.IsBeingRemoved());

        game::PlayerController::SwitchesOf(services).invincible = false;
        Player().OnContact(other);
        EXPECT_EQ(Status(), "Wait");
        // The handler leaves the other object alone.
        EXPECT_FALSE(other.IsBeingRemoved());
        // A fresh game for the next tag.
        scene.Clear();
        SetUp();
        Frame();
    }
    // Under the option items are still picked up.
    game::PlayerController::SwitchesOf(services).invincible = true;
    Player().OnContact(Spawn("ShipRapidFire", {}));
    EXPECT_TRUE(Player().ItemRapidFire());
}

TEST_F(ShipContactTest, AFingerHeldThroughAHitAndTheNewEntryDoesNotJumpTheShip) {
    EnterPlay();
    Press();
    Step();
    Player().OnContact(Bullet());
    // The finger wanders while the ship cannot steer.
    services.input.FingerMove(1, camera.WorldToScreen({2.0f, 1.0f, 0.0f}));
    while (Status() != "Play") Step();
    const rt::Vec3 before = Ship().Position();
    Step();
    EXPECT_EQ(Ship().Position(), before);
    services.input.FingerMove(1, camera.WorldToScreen({2.5f, 1.0f, 0.0f}));
    Step();
    EXPECT_FLOAT_EQ(Ship().Position().x, before.x + 0.625f);
}

}  // namespace
}  // namespace gametest
