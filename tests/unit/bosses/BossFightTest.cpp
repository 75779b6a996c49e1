// Each of the eight bosses fought in the game's own scene and data: the ground carries the
// marker to the top border, the boss comes in, runs its cycle with its own weapons, and,
// worn down by hits on its core, fades out amid explosions and clears the stage, after which
// the next stage starts (or, after the eighth, the game fades out to the ending).

#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "GameFixture.h"
#include "bosses/BossController.h"
#include "player/PlayerController.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

constexpr double Frame60 = 1.0 / 60.0;
// The marker sits this far up its stage's ground (tools/make_stages.py, BOSS_MARK + 7.5).
constexpr float MarkerHeight = 523.5f;

class BossFight : public GameFixture, public ::testing::WithParamInterface<int> {
protected:
    BossFight() : GameFixture(Data::Shipped) {}

    // The fight runs its contacts: the ship takes no damage, so no game over cuts it short.
    void SetUp() override {
        game::PlayerController::SwitchesOf(services).invincible = true;
        Load(1, GetParam());
        Frame();
        Frame();
    }

    std::string Name(const char* what) const { return what + std::to_string(GetParam()); }

    rt::SceneObject* Boss() const {
        const auto bosses = Clones(Name("Boss"));
        return bosses.empty() ? nullptr : bosses[0];
    }

    // Scrolls the stage on to just before its marker reaches the top border.
    void ScrollToMarker() {
        rt::SceneObject& ground = Object(Name("Stage") + "(Clone)/Ground");
        ground.SetLocalPosition({0.0f, 7.6f - MarkerHeight, 0.0f});
    }

    std::string Status() const { return Fields()["_status"]; }
};

TEST_P(BossFight, TheBossComesInAttacksAndItsDestructionClearsTheStage) {
    ScrollToMarker();
    int frames = 0;
    for (; Boss() == nullptr && frames < 60; ++frames) Frame(Frame60);
    ASSERT_NE(Boss(), nullptr) << "the marker brought no boss";
    rt::ObjectRef boss = Boss();
    EXPECT_EQ(boss->Parent(), &Object("SkyManager"));

    // The come-in: from 9.5 down to 5 in a second and a half.
    Frame(Frame60);
    EXPECT_NEAR(boss->Position().y, 9.5f - 3.0f / 60.0f, 1e-4f);
    EXPECT_GE(boss->Position().x, -3.0f);
    EXPECT_LE(boss->Position().x, 3.0f);
    Run(1.5, Frame60);
    EXPECT_LE(boss->Position().y, 5.0f + 0.1f);

    // Its cycle: it sweeps sideways, and its weapons leave.
    float lowest = boss->LocalPosition().x;
    float highest = lowest;
    std::size_t weapons = 0;
    for (int i = 0; i < 12 * 60; ++i) {
        Frame(Frame60);
        lowest = std::min(lowest, boss->LocalPosition().x);
        highest = std::max(highest, boss->LocalPosition().x);
        weapons = std::max(weapons, Clones("Laser").size() + Clones("WaveCannon").size() +
                                        Clones("PlasmaCannon").size());
    }
    EXPECT_GT(highest - lowest, 2.0f);
    const bool armed =
        GetParam() == 1 || GetParam() == 2 || GetParam() == 4 || GetParam() == 5 || GetParam() == 8;
    EXPECT_EQ(weapons > 0, armed);
    // The stage content went at the end of its strip; the boss in the sky stayed.
    EXPECT_TRUE(Clones(Name("Stage")).empty());

    // Worn down on its core: it scores once and fades out over five seconds.
    const int scoreBefore = Fields()["_score"];
    game::BossController& controller = *boss->GetBehaviour<game::BossController>();
    int hits = 1;
    while (!controller.Hit(1)) ++hits;
    EXPECT_GT(hits, 10);
    EXPECT_GT(static_cast<int>(Fields()["_score"]), scoreBefore);
    Frame(Frame60);
    EXPECT_TRUE(boss->Children().empty());
    EXPECT_EQ(boss->Shape(), nullptr);
    Run(4.9, Frame60);
    EXPECT_TRUE(boss);
    EXPECT_FALSE(Clones("Explosion").empty());
    Run(0.2, Frame60);
    EXPECT_FALSE(boss);
    EXPECT_EQ(Status(), "WaitNextStage");

    Run(3.1, Frame60);
    if (GetParam() < 8) {
        EXPECT_EQ(Status(), "StartGame");
        EXPECT_EQ(Clones("Stage" + std::to_string(GetParam() + 1)).size(), 1u);
    } else {
        EXPECT_EQ(Status(), "GameOver");
    }
}

INSTANTIATE_TEST_SUITE_P(EightBosses, BossFight, ::testing::Range(1, 9),
                         [](const auto& info) { return "Boss" + std::to_string(info.param); });

}  // namespace
}  // namespace gametest
