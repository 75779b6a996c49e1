// The flight of the five kinds that take part in their own firing, measured frame by frame
// in the miniature game scene: where each goes, when it changes course, and which bullets
// leave at which moment.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/BulletController.h"
#include "enemies/Enemy10Controller.h"
#include "enemies/Enemy6Controller.h"
#include "enemies/Enemy7Controller.h"
#include "enemies/Enemy8Controller.h"
#include "enemies/Enemy9Controller.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SpriteRenderer.h"

namespace gametest {
namespace {

// A power of two, so that timers and steps add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float RadiansToDegrees = 57.29578f;
constexpr float DegreesToRadians = 0.017453292f;

float AngleBetween(rt::Vec3 from, rt::Vec3 to) {
    return std::atan2(to.y - from.y, to.x - from.x) * RadiansToDegrees;
}

// A bullet as it stood in the frame it was fired.
struct Shot {
    rt::Vec3 position;
    float degree = 0.0f;
};

// An enemy after one frame.
struct Sample {
    rt::Vec3 local;
    rt::Vec3 world;
    nlohmann::ordered_json fields;
    std::vector<Shot> shots;  // the bullets fired in this frame, in order

    std::string Status() const { return fields["_moveStatus"]; }

    /// Where an enemy stands before its first frame.
    static Sample At(rt::Vec3 position) { return {position, position, {}, {}}; }
};

class Enemy6To10PathTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        Ship({1.0f, -4.0f, 0.0f});
    }

    void Ship(rt::Vec3 position) { Object("Player").SetPosition(position); }
    rt::Vec3 ShipPosition() { return Object("Player").Position(); }

    template <class Kind>
    Kind& Enemy(const std::string& templateName, rt::Vec3 localPosition) {
        return *Spawn(templateName, localPosition).GetBehaviour<Kind>();
    }

    static nlohmann::ordered_json FieldsOf(rt::GameBehaviour& behaviour) {
        nlohmann::ordered_json fields;
        rt::JsonFieldWriter writer(fields);
        behaviour.VisitFields(writer);
        return fields;
    }

    // The bullets in the scene, oldest first.
    std::vector<rt::SceneObject*> Bullets() const {
        std::vector<rt::SceneObject*> bullets = Clones("TestBullet");
        std::sort(bullets.begin(), bullets.end(),
                  [](auto* a, auto* b) { return a->Serial() < b->Serial(); });
        return bullets;
    }

    // Runs frames of `dt` until the enemy is removed, `frames` have passed, or `stop` holds
    // for the last sample; one sample per frame the enemy lived through.
    std::vector<Sample> Track(
        rt::GameBehaviour& enemy, int frames, double dt = Step,
        const std::function<bool(const Sample&)>& stop = [](const Sample&) { return false; }) {
        rt::ObjectRef object = &enemy.Object();
        std::vector<Sample> samples;
        for (int frame = 0; frame < frames; ++frame) {
            Frame(dt);
            Sample sample;
            for (rt::SceneObject* bullet : Bullets()) {
                if (_seen.insert(bullet->Serial()).second) {
                    sample.shots.push_back(
                        {bullet->Position(),
                         bullet->GetBehaviour<game::BulletController>()->degree});
                }
            }
            if (!object) break;
            sample.local = object->LocalPosition();
            sample.world = object->Position();
            sample.fields = FieldsOf(enemy);
            samples.push_back(sample);
            if (stop(sample)) break;
        }
        return samples;
    }

    static std::size_t ShotCount(const std::vector<Sample>& samples) {
        std::size_t count = 0;
        for (const Sample& s : samples) count += s.shots.size();
        return count;
    }

    // The move between two samples was `distance` along `degree`.
    static void ExpectMove(const Sample& from, const Sample& to, float degree, float distance) {
        EXPECT_NEAR(to.world.x - from.world.x, std::cos(degree * DegreesToRadians) * distance,
                    1e-4f);
        EXPECT_NEAR(to.world.y - from.world.y, std::sin(degree * DegreesToRadians) * distance,
                    1e-4f);
    }

    // The index of the first sample whose status is not `status`.
    static std::size_t End(const std::vector<Sample>& samples, std::size_t from,
                           const std::string& status) {
        std::size_t i = from;
        while (i < samples.size() && samples[i].Status() == status) ++i;
        return i;
    }

private:
    std::set<std::uint64_t> _seen;
};

TEST_F(Enemy6To10PathTest, Enemy6AttacksTurnsAQuarterBackToItsSideThenFiresOnce) {
    struct Case {
        const char* name;
        rt::Vec3 start;
        float invertRotate;  // also the sense of its sideways flight afterwards
    };
    const Case cases[] = {
        {"left of the ship: clockwise", {-3.0f, 7.0f, 0.0f}, -1.0f},
        {"exactly at the ship's x: counter-clockwise", {1.0f, 7.0f, 0.0f}, 1.0f},
        {"right of the ship: counter-clockwise", {5.0f, 6.0f, 0.0f}, 1.0f},
    };
    const float perFrame = game::Enemy6Controller::Speed * Step;
    const float turnStep = game::Enemy6Controller::SpeedRotate * Step;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rt::Vec3 ship = ShipPosition();
        const float aim = AngleBetween(c.start, ship);
        std::vector<Sample> s =
            Track(Enemy<game::Enemy6Controller>("Kind6to10Enemy6", c.start), 600);
        ASSERT_GT(s.size(), 80u);
        EXPECT_EQ(s[0].fields["_invertRotate"], c.invertRotate);

        // Straight at the ship until, after a move, it is less than 3 above it.
        const std::size_t attack = End(s, 0, "Attack");
        ASSERT_LT(attack, s.size());
        EXPECT_EQ(s[attack].Status(), "Rotate");
        EXPECT_LT(s[attack].world.y - ship.y, 3.0f);
        ExpectMove(Sample::At(c.start), s[0], aim, perFrame);
        for (std::size_t i = 1; i <= attack; ++i) ExpectMove(s[i - 1], s[i], aim, perFrame);
        EXPECT_GE(s[attack - 1].world.y - ship.y, 3.0f);

        // 32 frames take the turn to exactly 90 degrees, which is not yet more; the 33rd
        // ends it with the one aimed shot.
        const std::size_t turned = attack + 33;
        ASSERT_LT(turned, s.size());
        EXPECT_EQ(End(s, attack, "Rotate"), turned);
        for (std::size_t i = 0; i < turned; ++i) EXPECT_TRUE(s[i].shots.empty()) << i;
        ASSERT_EQ(s[turned].shots.size(), 1u);
        EXPECT_EQ(s[turned].Status(), "Escape");
        EXPECT_EQ(s[turned].shots[0].position, s[turned].world);
        EXPECT_NEAR(s[turned].shots[0].degree, AngleBetween(s[turned].world, ship), 1e-3f);
        ExpectMove(s[attack], s[attack + 1], aim + c.invertRotate * turnStep, perFrame);

        // Straight on, back towards the side it came from, with no further shot.
        const float escape = aim + c.invertRotate * 33 * turnStep;
        EXPECT_NEAR(s[turned].fields["_degree"], escape, 1e-3f);
        for (std::size_t i = turned + 1; i < s.size(); ++i) {
            ExpectMove(s[i - 1], s[i], escape, perFrame);
        }
        EXPECT_GT((s.back().world.x - s[turned].world.x) * c.invertRotate, 0.0f);
        EXPECT_EQ(ShotCount(s), 1u);
        EXPECT_LT(s.size(), 600u) << "it leaves the playfield";
    }
}

TEST_F(Enemy6To10PathTest, KindsThatNeverComeWithinThreeAboveTheShipNeverTurnOrFire) {
    // Aimed at a ship beside it, which then drops to the bottom: it flies out sideways.
    for (const char* kind : {"Kind6to10Enemy6", "Kind6to10Enemy8"}) {
        SCOPED_TRACE(kind);
        Ship({6.9f, 3.5f, 0.0f});
        rt::GameBehaviour& enemy =
            *Spawn(kind, {-6.9f, 7.0f, 0.0f}).GetBehaviour<game::EnemyController>();
        std::vector<Sample> s = Track(enemy, 1);
        Ship({6.9f, -7.5f, 0.0f});
        const std::vector<Sample> rest = Track(enemy, 600);
        s.insert(s.end(), rest.begin(), rest.end());
        EXPECT_LT(s.size(), 600u) << "it leaves the playfield";
        EXPECT_EQ(End(s, 0, "Attack"), s.size());
        EXPECT_EQ(ShotCount(s), 0u);
        EXPECT_GT(s.back().local.x, 6.5f);
    }
}

TEST_F(Enemy6To10PathTest, Enemy7FliesAwayFromItsHalfAndFansEachAutomaticShot) {
    struct Case {
        const char* name;
        rt::Vec3 start;
        float invert;
        bool flipped;
    };
    const Case cases[] = {
        {"exactly at y 0 counts as upper: down", {2.0f, 0.0f, 0.0f}, -1.0f, false},
        {"upper half: down", {-1.0f, 5.0f, 0.0f}, -1.0f, false},
        {"lower half: up, flipped", {-2.0f, -3.0f, 0.0f}, 1.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::Enemy7Controller& enemy = Enemy<game::Enemy7Controller>("Kind6to10Enemy7", c.start);
        game::BulletCannonManager& gun =
            *enemy.Object().FindChild("BulletCannon")->GetBehaviour<game::BulletCannonManager>();
        bool earlierHeard = false;
        gun.afterFire = [&earlierHeard](float) { earlierHeard = true; };

        // The burst gun fires at 0.5 and 1.0 s, exactly at the ship.
        const std::vector<Sample> s = Track(enemy, 64);
        ASSERT_EQ(s.size(), 64u);
        EXPECT_EQ(enemy.Object().Sprite()->flipY, c.flipped);
        for (std::size_t i = 0; i < s.size(); ++i) {
            EXPECT_FLOAT_EQ(s[i].local.x, c.start.x);
            EXPECT_NEAR(s[i].local.y, c.start.y + (i + 1) * 6.0 * Step * c.invert, 1e-4);
            const bool shotFrame = (i + 1) % 32 == 0;
            ASSERT_EQ(s[i].shots.size(), shotFrame ? 3u : 0u) << i;
            if (!shotFrame) continue;
            const float aimed = AngleBetween(s[i].world, ShipPosition());
            EXPECT_NEAR(s[i].shots[0].degree, aimed, 1e-3f);
            EXPECT_NEAR(s[i].shots[1].degree, aimed + 35.0f, 1e-3f);
            EXPECT_NEAR(s[i].shots[2].degree, aimed - 35.0f, 1e-3f);
            for (const Shot& shot : s[i].shots) EXPECT_EQ(shot.position, s[i].world);
        }
        EXPECT_FALSE(earlierHeard) << "Begin replaces an earlier callback";

        EXPECT_EQ(ShotCount(s), 6u);

        // The owner's own shots are not fanned.
        const std::size_t before = Bullets().size();
        gun.FireToPlayer();
        gun.Fire(0.0f);
        EXPECT_EQ(Bullets().size(), before + 2);
        scene.Destroy(enemy.Object());
        for (rt::SceneObject* bullet : Bullets()) scene.Destroy(*bullet);
        Frame(Step);
    }

    // A gun with no ammunition of its own never fires, so there is nothing to fan.
    const std::vector<Sample> silent =
        Track(Enemy<game::Enemy7Controller>("Kind6to10Enemy7Silent", {0.0f, 7.0f, 0.0f}), 64);
    EXPECT_EQ(silent.size(), 64u);
    EXPECT_EQ(ShotCount(silent), 0u);
}

TEST_F(Enemy6To10PathTest, Enemy8ChargesFiresItsFanHoversMoreThanHalfASecondAndRetreats) {
    // Frame times that make up exactly half a second: that much is not yet more than Wait.
    for (const double dt : {1.0 / 64.0, 1.0 / 32.0, 1.0 / 16.0}) {
        SCOPED_TRACE(dt);
        const rt::Vec3 startPosition{-2.0f, 7.0f, 0.0f};
        const rt::Vec3 ship = ShipPosition();
        const float aim = AngleBetween(startPosition, ship);
        const float perFrame = game::Enemy8Controller::Speed * dt;
        game::Enemy8Controller& enemy =
            Enemy<game::Enemy8Controller>("Kind6to10Enemy8", startPosition);
        const std::vector<Sample> s = Track(enemy, 400, dt);

        // The charge ends in the frame that brings it less than 3 above the ship, with the
        // fan: an aimed shot (off by up to 18 degrees with this gun) and two 40 either side.
        const std::size_t attack = End(s, 0, "Attack");
        ASSERT_LT(attack, s.size());
        EXPECT_LT(s[attack].world.y - ship.y, 3.0f);
        EXPECT_GE(s[attack - 1].world.y - ship.y, 3.0f);
        ExpectMove(Sample::At(startPosition), s[0], aim, perFrame);
        for (std::size_t i = 1; i <= attack; ++i) ExpectMove(s[i - 1], s[i], aim, perFrame);
        for (std::size_t i = 0; i < attack; ++i) EXPECT_TRUE(s[i].shots.empty());
        ASSERT_EQ(s[attack].shots.size(), 3u);
        const float shot = s[attack].shots[0].degree;
        EXPECT_NEAR(shot, AngleBetween(s[attack].world, ship), 18.0f);
        EXPECT_NEAR(s[attack].shots[1].degree, shot + 40.0f, 1e-3f);
        EXPECT_NEAR(s[attack].shots[2].degree, shot - 40.0f, 1e-3f);

        // Still through the frame in which the wait first exceeds half a second, which
        // turns it round; it moves back the way it came from the next frame on.
        const std::size_t reversal = attack + static_cast<std::size_t>(0.5 / dt) + 1;
        ASSERT_GT(s.size(), reversal + 2);
        EXPECT_EQ(End(s, attack, "Wait"), reversal);
        EXPECT_EQ(s[reversal].Status(), "Escape");
        for (std::size_t i = attack; i <= reversal; ++i) EXPECT_EQ(s[i].world, s[attack].world);
        EXPECT_NEAR(s[reversal].fields["_degree"], aim - 180.0f, 1e-3f);
        for (std::size_t i = reversal + 1; i < s.size(); ++i) {
            ExpectMove(s[i - 1], s[i], aim - 180.0f, perFrame);
        }
        EXPECT_LT(s.size(), 400u) << "it leaves the playfield";
        EXPECT_EQ(ShotCount(s), 3u);
    }
}

TEST_F(Enemy6To10PathTest, Enemy9DivesShootsCutsToTheShipsColumnAndDivesAgain) {
    // The sky layer stands off to the side: the turn lines are in its frame, while the
    // point it cuts towards is at the ship's x in the world.
    Object("SkyManager").SetPosition({1.5f, 0.0f, 0.0f});
    struct Case {
        const char* name;
        rt::Vec3 start;
        const char* direction;
        float invert;
    };
    const Case cases[] = {
        {"from above", {-3.0f, 7.0f, 0.0f}, "Down", -1.0f},
        {"from local y -7", {2.0f, -7.0f, 0.0f}, "Up", 1.0f},
    };
    const float perFrame = game::Enemy9Controller::Speed * Step;
    const float line = game::Enemy9Controller::TurnY;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Ship({2.0f, -7.0f, 0.0f});
        game::Enemy9Controller& enemy = Enemy<game::Enemy9Controller>("Kind6to10Enemy9", c.start);
        std::vector<Sample> s =
            Track(enemy, 400, Step, [](const Sample& x) { return x.Status() != "Move"; });
        ASSERT_EQ(s.back().Status(), "Turn");
        EXPECT_EQ(s[0].fields["_moveDirectionY"], c.direction);
        EXPECT_EQ(enemy.Object().Sprite()->flipY, c.invert > 0.0f);

        // Straight on until past the line beyond the middle; the shot leaves as the turn
        // begins, and the cut heads for the ship's column at the opposite line.
        const std::size_t turn = s.size() - 1;
        for (std::size_t i = 0; i <= turn; ++i) {
            EXPECT_FLOAT_EQ(s[i].local.x, c.start.x);
            EXPECT_NEAR(s[i].local.y, c.start.y + (i + 1) * perFrame * c.invert, 1e-4f);
            EXPECT_EQ(s[i].shots.size(), i == turn ? 1u : 0u);
        }
        EXPECT_GT(s[turn].local.y * c.invert, line);
        EXPECT_LE(s[turn - 1].local.y * c.invert, line);
        EXPECT_NEAR(s[turn].shots[0].degree, AngleBetween(s[turn].world, ShipPosition()), 1e-3f);
        const rt::Vec3 target{ShipPosition().x, -c.invert * line, 0.0f};
        const float cut = AngleBetween(s[turn].world, target);
        EXPECT_NEAR(s[turn].fields["_turnDegree"], cut, 1e-3f);

        // Moving the ship now changes nothing.
        Ship({-5.0f, 3.0f, 0.0f});
        const std::vector<Sample> rest = Track(enemy, 400);
        s.insert(s.end(), rest.begin(), rest.end());
        const std::size_t escape = End(s, turn, "Turn");
        ASSERT_LT(escape, s.size());
        for (std::size_t i = turn + 1; i <= escape; ++i) ExpectMove(s[i - 1], s[i], cut, perFrame);
        EXPECT_LT(s[escape].local.y * c.invert, -line);
        EXPECT_GE(s[escape - 1].local.y * c.invert, -line);
        EXPECT_NEAR(s[escape].world.x, target.x, 0.2f);

        // Then straight across the whole screen the first way, until it leaves.
        EXPECT_EQ(s.back().Status(), "Escape");
        for (std::size_t i = escape + 1; i < s.size(); ++i) {
            ExpectMove(s[i - 1], s[i], 90.0f * c.invert, perFrame);
        }
        const float border = c.invert < 0.0f ? -0.5f - 7.5f : 7.5f;
        EXPECT_NEAR(s.back().local.y, border, perFrame);
        EXPECT_LT(s.size(), 800u) << "it leaves the playfield";
        EXPECT_EQ(ShotCount(s), 1u);
    }
}

TEST_F(Enemy6To10PathTest, Enemy10HomesStraightAndBurstsIntoARingWhenDestroyed) {
    const rt::Vec3 startPosition{-3.0f, 6.0f, 0.0f};
    const float aim = AngleBetween(startPosition, ShipPosition());
    game::Enemy10Controller& enemy =
        Enemy<game::Enemy10Controller>("Kind6to10Enemy10", startPosition);
    std::vector<Sample> s = Track(enemy, 1);
    Ship({-6.0f, 0.0f, 0.0f});
    const std::vector<Sample> rest = Track(enemy, 63);
    s.insert(s.end(), rest.begin(), rest.end());
    ExpectMove(Sample::At(startPosition), s[0], aim, 5.0f * Step);
    for (std::size_t i = 1; i < s.size(); ++i) ExpectMove(s[i - 1], s[i], aim, 5.0f * Step);
    EXPECT_EQ(ShotCount(s), 0u);

    // Destroyed: score, explosion and the ring all in this frame, and only once.
    rt::ObjectRef object = &enemy.Object();
    const rt::Vec3 at = enemy.Object().Position();
    EXPECT_TRUE(enemy.Hit(1));
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_EQ(Fields()["_score"], 10);
    EXPECT_EQ(Clones("Explosion").size(), 1u);
    const std::vector<rt::SceneObject*> ring = Bullets();
    ASSERT_EQ(ring.size(), 8u);
    for (std::size_t i = 0; i < ring.size(); ++i) {
        EXPECT_FLOAT_EQ(ring[i]->GetBehaviour<game::BulletController>()->degree, 45.0f * i);
        EXPECT_EQ(ring[i]->Position(), at);
        EXPECT_EQ(ring[i]->Parent(), &Object("SkyManager"));
    }
    scene.RemovalStep();
    EXPECT_FALSE(object);
}

TEST_F(Enemy6To10PathTest, Enemy10ThatSurvivesAHitDoesNotBurst) {
    game::Enemy10Controller& enemy =
        Enemy<game::Enemy10Controller>("Kind6to10ToughEnemy10", {0.0f, 5.0f, 0.0f});
    Frame(Step);
    EXPECT_FALSE(enemy.Hit(1));
    EXPECT_TRUE(Bullets().empty());
}

}  // namespace
}  // namespace gametest
