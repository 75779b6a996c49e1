// Wave spawners carried down by a moving parent: the line at which each kind of wave leaves
// its carrier for the sky layer, the timing and size of the wave, and where its enemies
// emerge.

#include <gmock/gmock.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;

// Powers of two, so that timers and positions add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float Drop = 1.0f / 16.0f;

class EnemySpawnerTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        carrier = &scene.CreateObject("Carrier");
    }

    // A spawner of a test template riding on the carrier, at a world position.
    rt::SceneObject& Spawner(const std::string& name, rt::Vec3 position) {
        rt::SceneObject& spawner = scene.Instantiate(world.Template(name), carrier);
        spawner.SetPosition(position);
        return spawner;
    }

    // Lowers the carrier by `drop`, as a scrolling ground would, and runs a frame.
    void Carry(float drop = Drop) {
        carrier->Translate({0.0f, -drop, 0.0f});
        Frame(Step);
    }

    std::vector<rt::SceneObject*> Enemies() const { return Clones("TestEnemy"); }

    rt::SceneObject* carrier = nullptr;
};

TEST_F(EnemySpawnerTest, AFrontWaveStartsTheFrameAfterTheTopLineAndComesASecondApart) {
    // GroundTestSpawner: Front, Point, three enemies one second apart.
    rt::SceneObject& spawner = Spawner("GroundTestSpawner", {1.5f, 7.5f + 2 * Drop, 0.0f});
    const rt::ObjectRef handle = &spawner;
    Carry();
    EXPECT_EQ(spawner.Parent(), carrier);
    Carry();  // exactly on the top line
    EXPECT_EQ(spawner.Parent(), &Object("SkyManager"));
    EXPECT_EQ(spawner.Position(), (rt::Vec3{1.5f, 7.5f, 0.0f}));
    EXPECT_TRUE(Enemies().empty());

    std::vector<int> emerged;
    int removedAfter = 0;
    for (int frame = 1; frame <= 200 && removedAfter == 0; ++frame) {
        const std::size_t before = Enemies().size();
        Carry();
        if (Enemies().size() > before) emerged.push_back(frame);
        if (!handle) removedAfter = frame;
    }
    EXPECT_THAT(emerged, ElementsAre(1, 65, 129));
    EXPECT_EQ(removedAfter, 130);
    // Attached, the spawner no longer rides the carrier: every enemy emerges at one point.
    for (const rt::SceneObject* enemy : Enemies()) {
        EXPECT_EQ(enemy->Parent(), &Object("SkyManager"));
        EXPECT_EQ(enemy->LocalPosition(), (rt::Vec3{1.5f, 7.5f, 0.0f}));
    }
}

TEST_F(EnemySpawnerTest, ABackWavePassesTheTopLineAndStartsOnlyAtTheBottomLine) {
    rt::SceneObject& spawner = Spawner("GroundTestBackSpawner", {-2.0f, 8.0f, 0.0f});
    while (spawner.Position().y > -7.0f) {
        Carry(0.5f);
        ASSERT_EQ(spawner.Parent(), carrier) << "at y " << spawner.Position().y;
    }
    Carry(0.5f);  // exactly on the bottom line
    EXPECT_EQ(spawner.Parent(), &Object("SkyManager"));
    EXPECT_TRUE(Enemies().empty());
    Carry(0.5f);
    ASSERT_EQ(Enemies().size(), 1u);
    EXPECT_EQ(Enemies()[0]->LocalPosition(), (rt::Vec3{-2.0f, -7.5f, 0.0f}));
}

TEST_F(EnemySpawnerTest, AnEmptyWaveRemovesItsSpawnerInItsFirstTick) {
    const rt::ObjectRef spawner = &Spawner("GroundTestEmptySpawner", {0.0f, 7.0f, 0.0f});
    Frame(Step);
    EXPECT_FALSE(spawner);
    Run(1.0, Step);
    EXPECT_TRUE(Enemies().empty());
}

TEST_F(EnemySpawnerTest, TheMarkerSpriteIsRemovedAtBegin) {
    rt::SceneObject& spawner = Spawner("GroundTestSpawner", {0.0f, 20.0f, 0.0f});
    EXPECT_NE(spawner.Sprite(), nullptr);
    Frame(Step);
    EXPECT_EQ(spawner.Sprite(), nullptr);
    EXPECT_EQ(spawner.Parent(), carrier);
}

// Random draws that stay in [low, high] and come within a unit of both ends.
void ExpectSpread(const std::vector<float>& values, float low, float high) {
    const auto [least, most] = std::minmax_element(values.begin(), values.end());
    for (const float v : values) {
        EXPECT_GE(v, low);
        EXPECT_LE(v, high);
    }
    EXPECT_LT(*least, low + 1.0f);
    EXPECT_GT(*most, high - 1.0f);
}

// A wave of 100 enemies, one a frame (interval 0), from a spawner placed on its line;
// side waves also name the border their enemies emerge on.
struct Wave {
    const char* spawner;
    float lineY;
    float sideX = 0.0f;
};

void PrintTo(const Wave& wave, std::ostream* os) {
    *os << wave.spawner;
}

std::string WaveName(const ::testing::TestParamInfo<Wave>& info) {
    return info.param.spawner;
}

class RandomWaveTest : public EnemySpawnerTest, public ::testing::WithParamInterface<Wave> {
protected:
    // Runs the wave out and gives its enemies' places in the sky layer.
    std::vector<rt::Vec3> Places() {
        Spawner(GetParam().spawner, {3.0f, GetParam().lineY, 0.0f});
        Run(102 * Step, Step);
        std::vector<rt::Vec3> places;
        for (const rt::SceneObject* enemy : Enemies()) places.push_back(enemy->LocalPosition());
        return places;
    }
};

TEST_P(RandomWaveTest, FrontAndBackEnemiesEmergeAtTheSpawnersHeightAndARandomXWithinFive) {
    const std::vector<rt::Vec3> places = Places();
    ASSERT_EQ(places.size(), 100u);
    std::vector<float> xs;
    for (const rt::Vec3 p : places) {
        EXPECT_EQ(p.y, GetParam().lineY);
        xs.push_back(p.x);
    }
    ExpectSpread(xs, -5.0f, 5.0f);
}

INSTANTIATE_TEST_SUITE_P(FrontAndBack, RandomWaveTest,
                         ::testing::Values(Wave{"GroundTestRandomSpawner", 7.5f},
                                           Wave{"GroundTestBackRandomSpawner", -7.5f}),
                         WaveName);

class SideWaveTest : public RandomWaveTest {};

TEST_P(SideWaveTest, SideEnemiesEmergeOnTheSideBorderAtARandomYFromMinusFiveToSix) {
    const std::vector<rt::Vec3> places = Places();
    ASSERT_EQ(places.size(), 100u);
    std::vector<float> ys;
    for (const rt::Vec3 p : places) {
        EXPECT_EQ(p.x, GetParam().sideX);
        ys.push_back(p.y);
    }
    ExpectSpread(ys, -5.0f, 6.0f);
    // On the border line itself the border check keeps them.
    Run(4 * Step, Step);
    EXPECT_EQ(Enemies().size(), 100u);
}

INSTANTIATE_TEST_SUITE_P(LeftAndRight, SideWaveTest,
                         // Left emerges by Point and Right by Random: on the sides neither
                         // that nor the spawner's own x counts.
                         ::testing::Values(Wave{"GroundTestLeftSpawner", 7.5f, -7.0f},
                                           Wave{"GroundTestRightSpawner", 7.5f, 7.0f}),
                         WaveName);

}  // namespace
}  // namespace gametest
