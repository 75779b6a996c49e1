// The boss kinds that fire lasers (Boss1, Boss5) and the ones that only sweep (Boss3, Boss6,
// Boss7) in the miniature game scene: the volley of four lasers in the first frame of the
// attack and after every sweep, the half second's pause before each sweep, the sweeps with
// one frame between them, each aimed at the ship afresh, the sway in every attack frame,
// and everything but a pause of no time frozen with the clock stopped.

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "BehaviourFields.h"
#include "GameFixture.h"
#include "bosses/Boss1Controller.h"
#include "bosses/Boss3Controller.h"
#include "bosses/Boss5Controller.h"
#include "bosses/Boss6Controller.h"
#include "bosses/Boss7Controller.h"
#include "runtime/data/DataError.h"
#include "runtime/scene/Scene.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// A power of two, so that the come-in, waits and sweeps add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float StepF = 1.0f / 64.0f;
constexpr float SweepStep = game::BossController::Speed * StepF;
// Frames of 1/64 of the come-in from 9.5 down to 5 at 3 a second.
constexpr int ComeInFrames = 96;
// The sky layer stands off the origin, so that a place relative to it differs from the
// same place in the world.
constexpr rt::Vec3 SkyAt = {1.5f, -0.5f, 0.0f};

class BossLaserAndSweepTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame(Step);
        Object("SkyManager").SetPosition(SkyAt);
        Object("Player").SetPosition({0.0f, -8.0f, 0.0f});
    }

    // A boss of `templateName` brought through its come-in, before its first attack frame.
    game::BossController& ArrivedBoss(const std::string& templateName) {
        game::BossController& boss = *Spawn(templateName, {}).GetBehaviour<game::BossController>();
        for (int frame = 0; frame < ComeInFrames; ++frame) Frame(Step);
        EXPECT_EQ(FieldsOf(boss)["_moveStatus"], "Attack");
        return boss;
    }

    // The lasers cloned since the last call, in the order they were made.
    std::vector<rt::SceneObject*> NewLasers() {
        std::vector<rt::SceneObject*> made;
        for (rt::SceneObject* laser : Clones("BossKindsALaser")) {
            if (_lasersSeen.insert(laser->Serial()).second) made.push_back(laser);
        }
        return made;
    }

    // Removes a boss done with, so that it fires no more lasers into the next case.
    void Dismiss(game::BossController& boss) {
        scene.Destroy(boss.Object());
        Frame(Step);
        NewLasers();
    }

    static std::string AttackStatus(game::BossController& boss) {
        return FieldsOf(boss)["_attackStatus"];
    }

    // Puts the ship two units to the side of the boss that points back to the middle of
    // the sky layer, so a sweep aimed at it never reaches a side; returns that direction.
    std::string AimBackToTheMiddle(const game::BossController& boss) {
        const bool right = boss.Object().LocalPosition().x <= 0.0f;
        const float x = boss.Object().Position().x + (right ? 2.0f : -2.0f);
        Object("Player").SetPosition({x, -8.0f, 0.0f});
        return right ? "Right" : "Left";
    }

private:
    std::set<std::uint64_t> _lasersSeen;
};

struct LaserKind {
    const char* boss;
    float innerX;
};
constexpr LaserKind LaserKinds[] = {{"BossKindsABoss1", 0.9375f}, {"BossKindsABoss5", 0.5625f}};
constexpr const char* SweepKinds[] = {"BossKindsABoss3", "BossKindsABoss6", "BossKindsABoss7"};

TEST_F(BossLaserAndSweepTest, EachKindIsRegisteredWithItsFieldsInOrderAndItsFirstStatus) {
    struct Case {
        const char* boss;
        std::vector<std::string> ownFields;
        const char* firstStatus;
    };
    const Case cases[] = {
        {"BossKindsABoss1", {"_attackStatus", "_laserTemplate"}, "ShootLaser"},
        {"BossKindsABoss5", {"_attackStatus", "_laserTemplate"}, "ShootLaser"},
        {"BossKindsABoss3", {"_attackStatus"}, "Wait"},
        {"BossKindsABoss6", {"_attackStatus"}, "Wait"},
        {"BossKindsABoss7", {"_attackStatus"}, "Wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.boss);
        const nlohmann::ordered_json fields =
            FieldsOf(*Spawn(c.boss, {}).GetBehaviour<game::BossController>());
        std::vector<std::string> names = {"_life",           "_score",    "_moveStatus",
                                          "_moveDirectionX", "_moveTime", "_deltaMove"};
        names.insert(names.end(), c.ownFields.begin(), c.ownFields.end());
        std::vector<std::string> written;
        for (const auto& field : fields.items()) written.push_back(field.key());
        EXPECT_THAT(written, ElementsAreArray(names));
        EXPECT_EQ(fields["_attackStatus"], c.firstStatus);
    }
    const auto names = [](auto status) {
        const auto span = game::EnumNames(status);
        return std::vector<std::string>(span.begin(), span.end());
    };
    EXPECT_THAT(names(game::Boss1Controller::AttackStatus{}),
                ElementsAre("Move", "ShootLaser", "Wait"));
    EXPECT_THAT(names(game::Boss5Controller::AttackStatus{}),
                ElementsAre("Move", "ShootLaser", "Wait"));
    EXPECT_THAT(names(game::Boss3Controller::AttackStatus{}), ElementsAre("Move", "Wait"));
    EXPECT_THAT(names(game::Boss6Controller::AttackStatus{}), ElementsAre("Move", "Wait"));
    EXPECT_THAT(names(game::Boss7Controller::AttackStatus{}), ElementsAre("Move", "Wait"));
}

TEST_F(BossLaserAndSweepTest, TheFirstVolleyLeavesInTheFirstAttackFrameAtItsFourPlaces) {
    for (const LaserKind& kind : LaserKinds) {
        SCOPED_TRACE(kind.boss);
        game::BossController& boss = ArrivedBoss(kind.boss);
        EXPECT_TRUE(NewLasers().empty()) << "no laser during the come-in";

        Frame(Step);
        const std::vector<rt::SceneObject*> lasers = NewLasers();
        ASSERT_EQ(lasers.size(), 4u);
        const rt::Vec3 b = boss.Object().LocalPosition();
        const std::array<rt::Vec3, 4> expected = {{{b.x + kind.innerX, b.y, 0.0f},
                                                   {b.x - kind.innerX, b.y, 0.0f},
                                                   {b.x + 1.625f, b.y + 1.0f, 0.0f},
                                                   {b.x - 1.625f, b.y + 1.0f, 0.0f}}};
        for (std::size_t i = 0; i < lasers.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(lasers[i]->Parent(), &Object("SkyManager"));
            EXPECT_EQ(lasers[i]->LocalPosition(), expected[i]);
        }
        EXPECT_EQ(AttackStatus(boss), "Wait");
        Dismiss(boss);
    }
}

TEST_F(BossLaserAndSweepTest, AVolleyFollowsEverySweepAfterHalfASecondsPauseAimedAtTheShip) {
    for (const LaserKind& kind : LaserKinds) {
        SCOPED_TRACE(kind.boss);
        game::BossController& boss = ArrivedBoss(kind.boss);
        Frame(Step);
        ASSERT_EQ(NewLasers().size(), 4u);
        for (int volley = 0; volley < 3; ++volley) {
            SCOPED_TRACE(volley);
            const std::string aimed = AimBackToTheMiddle(boss);
            // The pause: 32 frames of 1/64, no lasers, no sideways move.
            const float x = boss.Object().LocalPosition().x;
            for (int frame = 0; frame < 32; ++frame) {
                ASSERT_EQ(AttackStatus(boss), "Wait");
                Frame(Step);
            }
            EXPECT_EQ(boss.Object().LocalPosition().x, x);
            const nlohmann::ordered_json fields = FieldsOf(boss);
            ASSERT_EQ(fields["_attackStatus"], "Move");
            EXPECT_EQ(fields["_moveDirectionX"], aimed);
            const float moveTime = fields["_moveTime"];
            const int sweepFrames = static_cast<int>(std::ceil(moveTime * 64.0f));

            for (int frame = 0; frame < sweepFrames; ++frame) {
                ASSERT_EQ(AttackStatus(boss), "Move") << frame;
                Frame(Step);
            }
            EXPECT_NEAR(boss.Object().LocalPosition().x,
                        x + (aimed == "Right" ? 1.0f : -1.0f) * sweepFrames * SweepStep, 1e-4f);
            EXPECT_TRUE(NewLasers().empty()) << "no volley during the pause or the sweep";
            EXPECT_EQ(AttackStatus(boss), "ShootLaser");
            Frame(Step);
            EXPECT_EQ(NewLasers().size(), 4u);
        }
        Dismiss(boss);
    }
}

TEST_F(BossLaserAndSweepTest, SweepersSweepWithOneFrameBetweenSweepsEachAimedAfresh) {
    for (const char* kind : SweepKinds) {
        SCOPED_TRACE(kind);
        game::BossController& boss = ArrivedBoss(kind);
        std::vector<std::string> directions;
        for (int sweep = 0; sweep < 4; ++sweep) {
            SCOPED_TRACE(sweep);
            // The one frame between sweeps: the pause of no time aims and draws the length.
            ASSERT_EQ(AttackStatus(boss), "Wait");
            const std::string aimed = AimBackToTheMiddle(boss);
            const float x = boss.Object().LocalPosition().x;
            Frame(Step);
            EXPECT_EQ(boss.Object().LocalPosition().x, x);
            const nlohmann::ordered_json fields = FieldsOf(boss);
            ASSERT_EQ(fields["_attackStatus"], "Move");
            EXPECT_EQ(fields["_moveDirectionX"], aimed);
            directions.push_back(aimed);
            const float moveTime = fields["_moveTime"];
            const int sweepFrames = static_cast<int>(std::ceil(moveTime * 64.0f));
            for (int frame = 0; frame < sweepFrames; ++frame) {
                ASSERT_EQ(AttackStatus(boss), "Move") << frame;
                Frame(Step);
            }
            EXPECT_NEAR(boss.Object().LocalPosition().x,
                        x + (aimed == "Right" ? 1.0f : -1.0f) * sweepFrames * SweepStep, 1e-4f);
        }
        // Aimed back to the middle each time, the sweeps go to and fro.
        EXPECT_NE(directions[1], directions[2]);
    }
}

TEST_F(BossLaserAndSweepTest, EveryKindSwaysInEveryAttackFrameButNotDuringTheComeIn) {
    std::vector<const char*> kinds = {LaserKinds[0].boss, LaserKinds[1].boss};
    kinds.insert(kinds.end(), std::begin(SweepKinds), std::end(SweepKinds));
    for (const char* kind : kinds) {
        SCOPED_TRACE(kind);
        rt::SceneObject& boss = Spawn(kind, {});
        Frame(Step);
        float y = boss.LocalPosition().y;
        for (int frame = 1; frame < ComeInFrames; ++frame) {
            Frame(Step);
            ASSERT_EQ(boss.LocalPosition().y, y - 3.0f * StepF) << "come-in frame " << frame;
            y = boss.LocalPosition().y;
        }
        // Long enough for the sine to turn over, both up and down.
        for (int frame = 0; frame < 7 * 64; ++frame) {
            Frame(Step);
            const float sway = std::sin(services.clock.Time()) * StepF;
            ASSERT_NEAR(boss.LocalPosition().y - y, sway, 1e-5f) << "attack frame " << frame;
            y = boss.LocalPosition().y;
        }
    }
}

TEST_F(BossLaserAndSweepTest, WithTheClockStoppedOnlyAPauseOfNoTimeStillEnds) {
    const auto frozen = [this](game::BossController& boss, const char* status) {
        const rt::Vec3 at = boss.Object().LocalPosition();
        const nlohmann::ordered_json fields = FieldsOf(boss);
        for (int frame = 0; frame < 200; ++frame) Frame(Step);
        EXPECT_EQ(boss.Object().LocalPosition(), at);
        EXPECT_EQ(FieldsOf(boss), fields);
        EXPECT_EQ(AttackStatus(boss), status);
        EXPECT_TRUE(NewLasers().empty());
    };

    // A laser boss stopped in its pause, then in its sweep.
    game::BossController& laser = ArrivedBoss(LaserKinds[0].boss);
    Frame(Step);
    NewLasers();
    Frame(Step);
    services.clock.SetTimeScale(0.0f);
    frozen(laser, "Wait");
    services.clock.SetTimeScale(1.0f);
    while (AttackStatus(laser) != "Move") Frame(Step);
    Frame(Step);
    services.clock.SetTimeScale(0.0f);
    frozen(laser, "Move");
    services.clock.SetTimeScale(1.0f);
    Dismiss(laser);

    // A sweeper stopped between sweeps: its pause of no time still ends, aimed at the ship,
    // and then the sweep stands still.
    for (const char* kind : SweepKinds) {
        SCOPED_TRACE(kind);
        game::BossController& boss = ArrivedBoss(kind);
        ASSERT_EQ(AttackStatus(boss), "Wait");
        services.clock.SetTimeScale(0.0f);
        const std::string aimed = AimBackToTheMiddle(boss);
        const rt::Vec3 at = boss.Object().LocalPosition();
        Frame(Step);
        EXPECT_EQ(boss.Object().LocalPosition(), at);
        const nlohmann::ordered_json fields = FieldsOf(boss);
        EXPECT_EQ(fields["_attackStatus"], "Move");
        EXPECT_EQ(fields["_moveDirectionX"], aimed);
        EXPECT_GE(fields["_moveTime"], 1.0f);
        frozen(boss, "Move");
        services.clock.SetTimeScale(1.0f);
    }
}

TEST_F(BossLaserAndSweepTest, ALaserBossIsRefusedWithoutALaserTemplate) {
    rt::World bad{WorldOver(STRATOBLAST_TEST_DIR "/unit/bosses/bossbaddata")};
    struct Case {
        const char* file;
        const char* message;
    };
    const Case cases[] = {
        {"BossKindsABoss1OfPlates",
         "_laserTemplate: the template \"BossBasePlate\" carries no "
         "LaserController"},
        {"BossKindsABoss5Unarmed", "_laserTemplate names no template carrying a LaserController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        try {
            bad.Template(c.file);
            ADD_FAILURE() << "loaded";
        } catch (const rt::DataError& error) {
            ASSERT_EQ(error.problems.size(), 1u) << error.what();
            EXPECT_THAT(error.problems[0].file, HasSubstr(std::string(c.file) + ".json"));
            EXPECT_EQ(error.problems[0].path, "/object/behaviours/0");
            EXPECT_THAT(error.problems[0].message, HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace gametest
