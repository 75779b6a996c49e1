// Item drops: every tenth ground explosion of the scene drops what the ship lacks, by what
// already drifts and by the difficulty, and the count runs on across stages and continues.

#include <gmock/gmock.h>

#include "ItemsFixture.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class ItemDropTest : public ItemsFixture {
protected:
    /// The drifting items by what they are: "ItemBooster", "ItemRapidFire", or a pod's
    /// direction with its x.
    std::vector<std::string> Drops() const {
        std::vector<std::string> drops;
        for (rt::SceneObject* item : Drifting()) {
            if (auto* pod = item->GetBehaviour<game::ItemSlantShotController>()) {
                const char* direction =
                    game::EnumNames(pod->shotDirection)[static_cast<int>(pod->shotDirection)];
                drops.push_back(std::string(direction) + "@" +
                                std::to_string(item->Position().x).substr(0, 4));
            } else {
                drops.push_back(item->Tag());
            }
        }
        return drops;
    }
};

TEST_F(ItemDropTest, OnlyEveryTenthGroundExplosionDropsAndAirborneKillsDoNotCount) {
    LoadItems();
    Frame();
    for (int i = 0; i < 10; ++i) manager->InstantiateExplosion({0.0f, 0.0f, 0.0f}, Sky());
    DestroyTurrets(9);
    EXPECT_THAT(Drops(), IsEmpty());
    DestroyTurrets(1);
    ASSERT_THAT(Drops(), ElementsAre("ItemBooster"));
    EXPECT_EQ(Drifting()[0]->Name(), "ItemBooster(Clone)");
    EXPECT_EQ(Drifting()[0]->Position(), (rt::Vec3{1.0f, 2.0f, 0.0f}));
    DestroyTurrets(9);
    EXPECT_THAT(Drops(), ElementsAre("ItemBooster"));
    // A booster still drifting is not dropped again: rapid fire comes next.
    DestroyTurrets(1);
    EXPECT_THAT(Drops(), ElementsAre("ItemBooster", "ItemRapidFire"));
    // Pods are dropped in pairs a quarter either side of the turret, whatever drifts.
    DestroyTurrets(10);
    DestroyTurrets(10);
    EXPECT_THAT(Drops(), ElementsAre("ItemBooster", "ItemRapidFire", "BackLeft@0.75",
                                     "BackRight@1.25", "BackLeft@0.75", "BackRight@1.25"));
    EXPECT_EQ(Fields()["_groundEnemyDestroyCount"], 40);
}

TEST_F(ItemDropTest, WhatTheTenthKillsDropByDifficultyWhenTheShipTakesEverything) {
    struct Case {
        int difficulty;
        std::vector<std::vector<std::string>> drops;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> back = {"BackLeft@0.75", "BackRight@1.25"};
    const std::vector<std::string> front = {"FrontLeft@0.75", "FrontRight@1.25"};
    const std::vector<Case> cases = {
        {0, {{"ItemBooster"}, {"ItemRapidFire"}, back, front, none}},
        {1, {{"ItemBooster"}, {"ItemRapidFire"}, back, none, none}},
        {2, {{"ItemBooster"}, {"ItemRapidFire"}, none, none}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        scene.Clear();
        LoadItems(c.difficulty);
        Frame();
        for (const auto& expected : c.drops) {
            DestroyTurrets(10);
            EXPECT_EQ(Drops(), expected);
            PickUpAll();
        }
    }
}

TEST_F(ItemDropTest, AfterAHitStripsTheShipTheDropsStartAgainFromTheBooster) {
    LoadItems(0);
    Frame();
    for (int i = 0; i < 4; ++i) {
        DestroyTurrets(10);
        PickUpAll();
    }
    ASSERT_TRUE(Player().ItemSlantShotFrontRight() && Player().ItemRapidFire());
    HitShip();
    Frame();
    DestroyTurrets(10);
    EXPECT_THAT(Drops(), ElementsAre("ItemBooster"));
}

TEST_F(ItemDropTest, TheCountRunsOnAcrossStagesAndAContinue) {
    LoadItems();
    Run(6.0);
    DestroyTurrets(4);
    manager->ClearStage();
    Run(3.5);
    ASSERT_EQ(Fields()["_stage"], 2);
    DestroyTurrets(4);
    for (int i = 0; i < 3; ++i) manager->DestroyPlayer();
    manager->Continue();
    ASSERT_EQ(Fields()["_players"], 3);
    DestroyTurrets(1);
    EXPECT_THAT(Drops(), IsEmpty());
    DestroyTurrets(1);
    EXPECT_THAT(Drops(), ElementsAre("ItemBooster"));
}

}  // namespace
}  // namespace gametest
