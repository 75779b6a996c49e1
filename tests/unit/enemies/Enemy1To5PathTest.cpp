// The flight of the first five airborne kinds in the miniature game scene, measured on their
// places after frames: Enemy1's straight line, Enemy2's weave, Enemy3's dive with the half
// turn of its sprite, Enemy4's attack, loop and escape, and Enemy5's slowing entry, each
// from the sides and halves it may emerge on.

#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/Enemy3Controller.h"
#include "enemies/EnemyController.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SpriteRenderer.h"

namespace gametest {
namespace {

// A power of two, so that speeds and angles add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr double Pi = 3.14159265358979;

void ExpectNear(rt::Vec3 actual, rt::Vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

// The heading in degrees of a move from `from` to `to`.
double HeadingOf(rt::Vec3 from, rt::Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * 180.0 / Pi;
}

// An angle brought into (-180, 180].
double Wrapped(double degrees) {
    while (degrees > 180.0) degrees -= 360.0;
    while (degrees <= -180.0) degrees += 360.0;
    return degrees;
}

class Enemy1To5PathTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        Ship({0.0f, -5.0f, 0.0f});
    }

    void Ship(rt::Vec3 position) { Object("Player").SetPosition(position); }

    // A clone of the test template of `kind`, placed in the sky layer as a spawner does.
    rt::SceneObject& Enemy(int kind, rt::Vec3 localPosition) {
        return Spawn("Kind1to5Enemy" + std::to_string(kind), localPosition);
    }

    // The enemy's place in the sky layer after each of up to `frames` frames; shorter when
    // the enemy is removed first.
    std::vector<rt::Vec3> Path(rt::SceneObject& enemy, int frames, double dt = Step) {
        const rt::ObjectRef ref = &enemy;
        std::vector<rt::Vec3> path;
        for (int frame = 0; frame < frames && ref; ++frame) {
            Frame(dt);
            if (ref) path.push_back(ref->LocalPosition());
        }
        return path;
    }

    static nlohmann::ordered_json KindFields(const rt::SceneObject& enemy) {
        return rt::WriteFields(*enemy.GetBehaviour<game::EnemyController>());
    }

    static rt::SceneObject& SpriteOf(const rt::SceneObject& enemy) {
        return *enemy.FindChild("Sprite");
    }

    void Remove(rt::SceneObject& enemy) {
        scene.Destroy(enemy);
        scene.RemovalStep();
    }
};

TEST_F(Enemy1To5PathTest, Enemy1FliesStraightAwayFromTheHalfOfTheWorldItEmergedIn) {
    struct Case {
        const char* name;
        float skyY;
        rt::Vec3 local;
        float velocityY;
        bool flipped;
    };
    const Case cases[] = {
        {"upper half: down", 0.0f, {2.0f, 3.0f}, -3.0f, false},
        {"y exactly 0: down", 0.0f, {-1.0f, 0.0f}, -3.0f, false},
        {"lower half: up, upside down", 0.0f, {2.0f, -3.0f}, 3.0f, true},
        {"below the sky layer's middle but in the world's upper half: down",
         1.0f,
         {0.0f, -0.5f},
         -3.0f,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Object("SkyManager").SetPosition({0.0f, c.skyY, 0.0f});
        rt::SceneObject& enemy = Enemy(1, c.local);
        const std::vector<rt::Vec3> path = Path(enemy, 128);
        ASSERT_EQ(path.size(), 128u);
        for (int frame : {1, 64, 128}) {
            ExpectNear(path[frame - 1],
                       c.local + rt::Vec3{0.0f, c.velocityY * static_cast<float>(frame * Step)},
                       1e-4f);
        }
        EXPECT_EQ(enemy.Sprite()->flipY, c.flipped);
        Remove(enemy);
    }
}

TEST_F(Enemy1To5PathTest, Enemy2WeavesFromTheSideOfItsHalfAndTravelsAwayFromItsEdge) {
    struct Case {
        rt::Vec3 local;
        float side;
        float velocityY;
        bool flipped;
    };
    const Case cases[] = {
        {{0.0f, 6.0f}, 1.0f, -4.0f, false},  // x exactly 0 counts as the right half
        {{-3.0f, 6.0f}, -1.0f, -4.0f, false},
        {{3.0f, -6.0f}, 1.0f, 4.0f, true},
        {{-3.0f, -6.0f}, -1.0f, 4.0f, true},
        {{5.0f, 0.0f}, 1.0f, -4.0f, false},  // y exactly 0 counts as the upper half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.local.x << ", " << c.local.y);
        rt::SceneObject& enemy = Enemy(2, c.local);
        const std::vector<rt::Vec3> path = Path(enemy, 128);
        ASSERT_EQ(path.size(), 128u);
        // Only the side is kept: from its first frame it stands about 4.5 out on that side,
        // crosses the middle at 0.5 s, is on the other side at 1 s and back at 2 s.
        for (int frame : {1, 32, 64, 96, 128}) {
            const double t = frame * Step;
            ExpectNear(path[frame - 1],
                       {static_cast<float>(c.side * 4.5 * std::cos(Pi * t)),
                        static_cast<float>(c.local.y + c.velocityY * t)},
                       1e-3f);
        }
        EXPECT_EQ(enemy.Sprite()->flipY, c.flipped);
        Remove(enemy);
    }
}

TEST_F(Enemy1To5PathTest, Enemy3DivesInAndOutAlongAHalfSineAndLeavesThroughItsOwnEdge) {
    rt::SceneObject& enemy = Enemy(3, {5.0f, 7.4f});
    const rt::ObjectRef ref = &enemy;
    const std::vector<rt::Vec3> path = Path(enemy, 192);
    ASSERT_EQ(path.size(), 192u);

    // Deepest at 1.5 s, still inside the playfield, having drifted 4.5 to the left.
    std::size_t deepest = 0;
    for (std::size_t i = 0; i < path.size(); ++i) {
        if (path[i].y < path[deepest].y) deepest = i;
    }
    EXPECT_EQ(deepest + 1, 96u);
    ExpectNear(path[95], {0.5f, -7.6f}, 1e-3f);
    // Back at its emerge height at 3 s, 9 to the left.
    ExpectNear(path[191], {-4.0f, 7.4f}, 1e-3f);

    // Then on out over the top border, gone a few frames later.
    int frames = 0;
    rt::Vec3 last = path.back();
    while (ref && frames < 10) {
        last = ref->LocalPosition();
        Frame(Step);
        ++frames;
    }
    EXPECT_FALSE(ref);
    EXPECT_LE(frames, 3);
    EXPECT_GT(last.y, game::GameManager::BorderY);
    EXPECT_LT(std::abs(last.x), game::GameManager::BorderX);
}

TEST_F(Enemy1To5PathTest, Enemy3SetsUpDriftDiveAndTurnByTheQuarterItEmergedIn) {
    struct Case {
        rt::Vec3 local;
        const char* moveDirectionX;
        const char* moveDirectionY;
        const char* rotateDirection;
        float invertX;
        float invertY;
        float invertRotate;
    };
    // Zeros count as the right and upper halves.
    const Case cases[] = {
        {{0.0f, 0.0f}, "Left", "Down", "Right", -1.0f, -1.0f, -1.0f},
        {{-3.0f, 0.0f}, "Right", "Down", "Left", 1.0f, -1.0f, 1.0f},
        {{0.0f, -4.0f}, "Left", "Up", "Left", -1.0f, 1.0f, 1.0f},
        {{-3.0f, -4.0f}, "Right", "Up", "Right", 1.0f, 1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.local.x << ", " << c.local.y);
        rt::SceneObject& enemy = Enemy(3, c.local);
        // Three frames into the sprite's turn, which starts at 0.5 s.
        const std::vector<rt::Vec3> path = Path(enemy, 34);
        ASSERT_EQ(path.size(), 34u);

        const nlohmann::ordered_json fields = KindFields(enemy);
        EXPECT_EQ(fields["_moveDirectionX"], c.moveDirectionX);
        EXPECT_EQ(fields["_moveDirectionY"], c.moveDirectionY);
        EXPECT_EQ(fields["_rotateDirection"], c.rotateDirection);
        EXPECT_EQ(fields["_invertX"], c.invertX);
        EXPECT_EQ(fields["_invertY"], c.invertY);
        EXPECT_EQ(fields["_invertRotate"], c.invertRotate);

        const rt::Vec3 moved = path.back() - c.local;
        EXPECT_NEAR(moved.x, c.invertX * 3.0f * 34 * Step, 1e-4);
        EXPECT_NEAR(moved.y, c.invertY * 15.0f * std::sin(Pi * 34.0 / 192.0), 1e-3);
        EXPECT_NEAR(SpriteOf(enemy).LocalRotation(), c.invertRotate * 3 * 270.0 * Step, 1e-3);
        EXPECT_EQ(SpriteOf(enemy).Sprite()->flipY, c.invertY > 0.0f);
        EXPECT_FALSE(enemy.Sprite());
        Remove(enemy);
    }
}

TEST_F(Enemy1To5PathTest, Enemy3TurnsItsSpriteOnlyFromDegree30UntilHalfATurnWhateverTheFrameTime) {
    for (double dt : {Step, 1.0 / 60.0, 1.0 / 30.0, 0.07}) {
        SCOPED_TRACE(testing::Message() << "frame time " << dt);
        rt::SceneObject& enemy = Enemy(3, {5.0f, 7.4f});
        const float step = static_cast<float>(270.0 * dt);
        double firstTurn = -1.0;
        int frame = 0;
        for (double t = dt; t < 2.0; t += dt) {
            const float rotateBefore = KindFields(enemy)["_rotate"];
            const float turnedBefore = SpriteOf(enemy).LocalRotation();
            Frame(dt);
            ++frame;
            const float degree = KindFields(enemy)["_degree"];
            const float turned = SpriteOf(enemy).LocalRotation() - turnedBefore;
            if (degree >= 30.0f && rotateBefore < 180.0f) {
                EXPECT_NEAR(turned, -step, 1e-3) << "frame " << frame;
                if (firstTurn < 0.0) firstTurn = t;
            } else {
                EXPECT_EQ(turned, 0.0f) << "frame " << frame;
            }
        }
        // The turn starts in the first frame at 0.5 s or later and ends at half a turn,
        // the last step carrying it past by less than one step.
        EXPECT_GE(firstTurn, 0.5 - 1e-4);
        EXPECT_LT(firstTurn - dt, 0.5 + 1e-4);
        EXPECT_LE(SpriteOf(enemy).LocalRotation(), -180.0f);
        EXPECT_GT(SpriteOf(enemy).LocalRotation(), -180.0f - step);
        Remove(enemy);
    }
}

TEST_F(Enemy1To5PathTest, Enemy4AttacksLoopsTheWayOfItsSideAndEscapes) {
    struct Case {
        const char* name;
        rt::Vec3 local;
        rt::Vec3 ship;
        double sense;  // +1 counter-clockwise
    };
    const Case cases[] = {
        {"left of the ship: counter-clockwise", {-3.0f, 6.0f}, {0.0f, -2.0f}, 1.0},
        {"right of the ship: clockwise", {3.0f, 6.0f}, {0.0f, -2.0f}, -1.0},
        {"exactly at the ship's x: clockwise", {0.0f, 6.0f}, {0.0f, -2.0f}, -1.0},
    };
    // 321 steps of 2.8125 degrees: the first frame past 900.
    constexpr double Loop = 321 * 2.8125;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship(c.ship);
        rt::SceneObject& enemy = Enemy(4, c.local);
        const rt::ObjectRef ref = &enemy;
        std::vector<rt::Vec3> path = {c.local};
        std::vector<float> spin = {0.0f};
        while (ref && path.size() < 64 * 12) {
            Frame(Step);
            if (!ref) break;
            path.push_back(ref->LocalPosition());
            spin.push_back(SpriteOf(*ref).LocalRotation());
        }
        EXPECT_FALSE(ref) << "escapes out of the playfield";

        const double attack = HeadingOf(c.local, c.ship);
        double turned = 0.0;
        double heading = attack;
        bool passedShip = false;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const double next = HeadingOf(path[i - 1], path[i]);
            // Straight at the ship's place until the frame after it first passed below it.
            if (!passedShip) {
                EXPECT_NEAR(Wrapped(next - attack), 0.0, 1e-2) << "frame " << i;
            }
            passedShip = passedShip || path[i].y < c.ship.y;
            turned += Wrapped(next - heading);
            heading = next;
            // The sprite spins the same way in every state.
            EXPECT_NEAR(spin[i], c.sense * 2.8125 * static_cast<double>(i), 1e-2);
        }
        EXPECT_NEAR(turned, c.sense * Loop, 0.05);
        EXPECT_NEAR(Wrapped(heading - attack - c.sense * Loop), 0.0, 0.05);
    }
}

TEST_F(Enemy1To5PathTest, Enemy4ThatNeverGetsBelowTheShipNeverLoops) {
    // Level with the ship is not below it: it flies straight through and out.
    Ship({0.0f, 0.0f, 0.0f});
    rt::SceneObject& enemy = Enemy(4, {-6.0f, 0.0f});
    rt::SceneObject& sprite = SpriteOf(enemy);
    const rt::ObjectRef ref = &enemy;
    int frames = 0;
    while (ref && frames < 64 * 5) {
        const float spin = sprite.LocalRotation();
        const float x = ref->LocalPosition().x;
        Frame(Step);
        ++frames;
        if (!ref) break;
        EXPECT_EQ(ref->LocalPosition().y, 0.0f);
        EXPECT_NEAR(ref->LocalPosition().x - x, 6.0 * Step, 1e-5);
        EXPECT_NEAR(sprite.LocalRotation() - spin, 180.0 * Step, 1e-4);
    }
    EXPECT_FALSE(ref);
    // Out past x = 7 after 13 units, gone in the frame after.
    EXPECT_EQ(frames, 140);
}

TEST_F(Enemy1To5PathTest, Enemy5SlowsFromItsEntrySpeedToACrawl) {
    const rt::Vec3 start = {0.0f, 7.0f};
    rt::SceneObject& enemy = Enemy(5, start);
    const std::vector<rt::Vec3> path = Path(enemy, 256);
    ASSERT_EQ(path.size(), 256u);
    auto speedIn = [&](int frame) {
        const rt::Vec3 from = frame == 1 ? start : path[frame - 2];
        return (from.y - path[frame - 1].y) / Step;
    };
    EXPECT_NEAR(speedIn(1), 4.0, 1e-4);
    EXPECT_NEAR(speedIn(97), 2.5, 1e-4);  // slowing evenly by 1 a second each second
    // After 3 s and about 7.5 units it crawls at 1 a second.
    EXPECT_NEAR(start.y - path[191].y, 7.5, 0.03);
    for (int frame = 193; frame <= 256; ++frame) EXPECT_NEAR(speedIn(frame), 1.0, 1e-4);
    EXPECT_EQ(KindFields(enemy)["_speed"], 1.0f);
    Remove(enemy);

    // A frame time that oversteps the crawl leaves it at the crawl, never below.
    rt::SceneObject& other = Enemy(5, start);
    for (int frame = 1; frame <= 60; ++frame) {
        const float y = other.LocalPosition().y;
        Frame(0.07);
        EXPECT_GE((y - other.LocalPosition().y) / 0.07f, 1.0f - 1e-4f) << "frame " << frame;
    }
    EXPECT_EQ(KindFields(other)["_speed"], 1.0f);
}

TEST_F(Enemy1To5PathTest, Enemy5TakesTheSideBordersFirstThenTheHalf) {
    struct Case {
        rt::Vec3 local;
        const char* moveDirection;
        rt::Vec3 velocity;
    };
    const Case cases[] = {
        {{7.0f, 2.0f}, "Left", {-4.0f, 0.0f}},  {{7.0f, -3.0f}, "Left", {-4.0f, 0.0f}},
        {{-7.0f, 2.0f}, "Right", {4.0f, 0.0f}}, {{6.9f, -1.0f}, "Up", {0.0f, 4.0f}},
        {{6.9f, 1.0f}, "Down", {0.0f, -4.0f}},  {{0.0f, 0.0f}, "Down", {0.0f, -4.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.local.x << ", " << c.local.y);
        rt::SceneObject& enemy = Enemy(5, c.local);
        const std::vector<rt::Vec3> path = Path(enemy, 1);
        ASSERT_EQ(path.size(), 1u) << "on the border line it stays";
        EXPECT_EQ(KindFields(enemy)["_moveDirection"], c.moveDirection);
        ExpectNear(path[0], c.local + c.velocity * static_cast<float>(Step), 1e-5f);
        EXPECT_FALSE(enemy.Sprite()->flipY);
        Remove(enemy);
    }
}

TEST_F(Enemy1To5PathTest, TheTurningKindsAreRefusedWithoutADrawnChildSprite) {
    const rt::BehaviourClass& kind = *services.registry->Find("Enemy3Controller");
    rt::SceneObject& bare = scene.CreateObject("Bare");
    const game::Enemy3Controller& enemy = bare.AddBehaviour<game::Enemy3Controller>();
    const auto spriteProblem = testing::HasSubstr("child \"Sprite\"");
    EXPECT_THAT(kind.checkObject(enemy), testing::Contains(spriteProblem));

    rt::SceneObject& child = scene.CreateObject("Sprite", &bare);
    EXPECT_THAT(kind.checkObject(enemy), testing::Contains(spriteProblem));
    child.AddSprite();
    EXPECT_THAT(kind.checkObject(enemy), testing::Not(testing::Contains(spriteProblem)));

    // The test templates carry everything the kinds need.
    for (int k = 1; k <= 5; ++k) {
        const rt::SceneObject& clone = Enemy(k, {});
        const rt::GameBehaviour& behaviour = *clone.Behaviours()[0];
        EXPECT_THAT(behaviour.Class().checkObject(behaviour), testing::IsEmpty()) << k;
    }
}

}  // namespace
}  // namespace gametest
