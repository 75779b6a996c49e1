// The boss base in the miniature game scene: the marker that brings the boss into the sky,
// the come-in, the sweep with its turns at the sides and the wait that aims it at the ship,
// the hits on the core, the destruction that fades the boss out into the stage clear, the
// shield set that wears its shields down in order, and the load checks of all three.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BehaviourFields.h"
#include "GameFixture.h"
#include "bosses/BossController.h"
#include "bosses/BossShieldsController.h"
#include "runtime/data/DataError.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SpriteRenderer.h"
#include "screens/AudioManager.h"

namespace gametest {
namespace {

using ::testing::HasSubstr;

// A power of two, so that moves, waits and the come-in add up exactly.
constexpr double Step = 1.0 / 64.0;
constexpr float StepF = 1.0f / 64.0f;
// How far a sweep moves a boss in one frame; the expected places below are built from it.
constexpr float SweepStep = game::BossController::Speed * StepF;
// The sky layer stands off the origin, so that a boss's place relative to it differs from
// its place in the world.
constexpr rt::Vec3 SkyAt = {1.5f, -0.5f, 0.0f};

// A boss that lets the tests call its sweep and wait directly.
class ProbeBoss final : public game::BossController {
public:
    using BossController::Move;
    using BossController::Wait;
};

// Bosses come in two ways. Boss spawns a template that lives through whole frames, and Probe makes
// a bare controller whose Move and Wait the test calls itself, advancing the clock by hand. The
// second kind isolates one sweep or pause from the come-in and the attack.
class BossBaseTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame(Step);
        Object("SkyManager").SetPosition(SkyAt);
    }

    // Returns with one frame already played, so the boss is a step into its come-in; tests that
    // count frames start from 2.
    game::BossController& Boss(const std::string& templateName = "BossBaseBoss") {
        game::BossController& boss = *Spawn(templateName, {}).GetBehaviour<game::BossController>();
        Frame(Step);
        return boss;
    }

    // A bare boss made in code under the sky layer at a local position; it never begins.
    ProbeBoss& Probe(rt::Vec3 local) {
        rt::SceneObject& object = scene.CreateObject("Probe", &Object("SkyManager"));
        object.SetLocalPosition(local);
        return static_cast<ProbeBoss&>(object.AddBehaviour(std::make_unique<ProbeBoss>()));
    }

    // One frame's worth of sweep or wait, called directly.
    bool MoveFrame(ProbeBoss& probe) {
        // No world frame runs here, so the clock is advanced by hand to give Move its frame time.
        services.clock.Advance(Step);
        return probe.Move();
    }
    bool WaitFrame(ProbeBoss& probe, float waitTime) {
        services.clock.Advance(Step);
        return probe.Wait(waitTime);
    }

    // Ends a pause of no time with the ship at world x `shipX`: aims the next sweep.
    void AimAt(ProbeBoss& probe, float shipX) {
        // A wait of 0 ends on its first call, and ending is what picks the direction and draws the
        // next sweep's length. Tests use ship places of 100 and -100 to be far to one side of the
        // probe.
        Object("Player").SetPosition({shipX, -8.0f, 0.0f});
        EXPECT_FALSE(WaitFrame(probe, 0.0f));
    }

    // The direction is private to the controller, so it is read by name from the state dump;
    // renaming the field there breaks these tests.
    static std::string Direction(game::BossController& boss) {
        return FieldsOf(boss)["_moveDirectionX"];
    }
    static std::string Status(game::BossController& boss) { return FieldsOf(boss)["_moveStatus"]; }
    int Score() const { return Fields()["_score"]; }
};

TEST_F(BossBaseTest, TheMarkerHidesAndBringsTheBossIntoTheSkyOnlyAtTheTopBorder) {
    // One sixty-fourth above the border at 8: the marker's sprite goes at once, but the boss must
    // not come yet.
    rt::ObjectRef marker = &Spawn("BossBaseMarker", {0.0f, 8.0f + StepF, 0.0f});
    Frame(Step);
    EXPECT_EQ(marker->Sprite(), nullptr);
    EXPECT_TRUE(Clones("BossBaseBoss").empty()) << "brought in above the top border";

    marker->SetPosition({0.0f, 7.5f, 0.0f});
    Frame(Step);
    // The marker is used up by bringing the boss in, so its reference turns empty.
    EXPECT_FALSE(marker);
    const std::vector<rt::SceneObject*> bosses = Clones("BossBaseBoss");
    ASSERT_EQ(bosses.size(), 1u);
    EXPECT_EQ(bosses[0]->Parent(), &Object("SkyManager"));
    // Until its Begin places it, it waits out of sight where its come-in starts.
    EXPECT_EQ(bosses[0]->Position(), (rt::Vec3{0.0f, 9.5f, 0.0f}));
}

TEST_F(BossBaseTest, TheComeInFallsFromAboveTheBorderToFiveInASecondAndAHalfDoingNothingElse) {
    game::BossController& boss = Boss();
    rt::SceneObject& object = boss.Object();
    const float x = object.Position().x;
    EXPECT_GE(x, -3.0f);
    EXPECT_LE(x, 3.0f);
    // The helper has played one frame at 3 units a second, so the boss is 3/64 below its start at
    // 9.5.
    EXPECT_EQ(object.Position().y, 9.5f - 3.0f * StepF);

    // From 9.5 to 5 is 4.5 units, which at 3 a second takes 1.5 seconds or 96 frames. The helper
    // played the first, this loop plays 2 to 95, and the one after it is the 96th, which must land
    // exactly on 5.
    for (int frame = 2; frame < 96; ++frame) {
        Frame(Step);
        ASSERT_EQ(Status(boss), "ComeIn") << "frame " << frame;
    }
    Frame(Step);
    EXPECT_EQ(Status(boss), "Attack");
    EXPECT_EQ(object.Position(), (rt::Vec3{x, 5.0f, 0.0f}));
    const nlohmann::ordered_json fields = FieldsOf(boss);
    EXPECT_EQ(fields["_moveDirectionX"], "Left");
    EXPECT_EQ(fields["_moveTime"], 0.0f);
    EXPECT_EQ(fields["_deltaMove"], 0.0f);

    // The base's own attack is empty: the boss hangs where the come-in left it.
    Run(1.0, Step);
    EXPECT_EQ(object.Position(), (rt::Vec3{x, 5.0f, 0.0f}));
}

TEST_F(BossBaseTest, TheComeInStartsAnywhereAcrossTheMiddleThird) {
    std::vector<rt::SceneObject*> bosses;
    // Forty bosses make the spread check below dependable: if places are drawn evenly, a quarter
    // of them fall beyond 1.5 on a given side, and all forty miss it about once in 100,000 runs.
    for (int i = 0; i < 40; ++i) bosses.push_back(&Spawn("BossBaseBoss", {}));
    Frame(Step);
    // Each bound starts at the opposite end of the range, so the first boss replaces both.
    float lowest = 3.0f;
    float highest = -3.0f;
    for (rt::SceneObject* boss : bosses) {
        const float x = boss->Position().x;
        EXPECT_GE(x, -3.0f);
        EXPECT_LE(x, 3.0f);
        lowest = std::min(lowest, x);
        highest = std::max(highest, x);
    }
    EXPECT_LT(lowest, -1.5f);
    EXPECT_GT(highest, 1.5f);
}

TEST_F(BossBaseTest, ASweepTurnsAtTheSidesBeforeItMoves) {
    struct Case {
        const char* name;
        float x;
        bool right;
        float expectedX;
        const char* expectedDirection;
    };
    // At 6 or beyond, the boss is put back to 5.9 and sent inwards before it moves: from 6.2
    // sweeping right it ends at 5.9 less one step, facing left. At 5.9 itself it has not reached
    // the side and goes on outwards.
    const Case cases[] = {
        {"sweeping right beyond the side", 6.2f, true, 5.9f - SweepStep, "Left"},
        {"sweeping right onto the side", 6.0f, true, 5.9f - SweepStep, "Left"},
        {"sweeping left beyond the side", -6.2f, false, -5.9f + SweepStep, "Right"},
        {"sweeping left onto the side", -6.0f, false, -5.9f + SweepStep, "Right"},
        {"already turned, beyond the side", 6.2f, false, 5.9f - SweepStep, "Left"},
        {"just inside the side", 5.9f, true, 5.9f + SweepStep, "Right"},
        {"just inside the other side", -5.9f, false, -5.9f - SweepStep, "Left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeBoss& probe = Probe({0.0f, 1.0f, 0.0f});
        // Aimed from the middle and then moved to its starting place, so the direction comes from
        // the case and not from where the probe stands.
        AimAt(probe, c.right ? 100.0f : -100.0f);
        probe.Object().SetLocalPosition({c.x, 1.0f, 0.0f});
        EXPECT_TRUE(MoveFrame(probe));
        EXPECT_FLOAT_EQ(probe.Object().LocalPosition().x, c.expectedX);
        EXPECT_EQ(probe.Object().LocalPosition().y, 1.0f);
        EXPECT_EQ(Direction(probe), c.expectedDirection);
    }
}

TEST_F(BossBaseTest, ASweepLastsTheLengthTheWaitDrewAndEndsFalseOnItsLastFrame) {
    // Starting at -3 and sweeping right leaves room: the place expected below counts on no turn at
    // the side.
    ProbeBoss& probe = Probe({-3.0f, 1.0f, 0.0f});
    AimAt(probe, 100.0f);
    const float moveTime = FieldsOf(probe)["_moveTime"];
    EXPECT_GE(moveTime, game::BossController::MoveTimeRangeMin);
    EXPECT_LE(moveTime, game::BossController::MoveTimeRangeMax);
    // A sweep ends on the first frame that reaches its length. A length of 1.3 seconds is 83.2
    // frames, so the 84th returns false.
    const int frames = static_cast<int>(std::ceil(moveTime * 64.0f));

    for (int frame = 1; frame < frames; ++frame) ASSERT_TRUE(MoveFrame(probe)) << frame;
    EXPECT_FALSE(MoveFrame(probe));
    EXPECT_EQ(FieldsOf(probe)["_deltaMove"], 0.0f);
    // The last frame moves too.
    EXPECT_FLOAT_EQ(probe.Object().LocalPosition().x, -3.0f + frames * SweepStep);

    // With the clock stopped a sweep neither moves nor runs out.
    services.clock.SetTimeScale(0.0f);
    // With the clock running, 200 frames would be more than 3 seconds, longer than a sweep can
    // last.
    for (int frame = 0; frame < 200; ++frame) ASSERT_TRUE(MoveFrame(probe));
    EXPECT_FLOAT_EQ(probe.Object().LocalPosition().x, -3.0f + frames * SweepStep);
}

TEST_F(BossBaseTest, AWaitEndsByAimingAtTheShipInTheWorld) {
    // The probe stands at world x 2 (relative to the sky layer, -1).
    struct Case {
        const char* name;
        float shipX;
        bool wasRight;
        const char* expected;
    };
    // The probe's local x is 2 - 1.5 = 0.5. In the first case the ship at 1 is left of the probe
    // in the world but right of 0.5, so comparing it with the local place would give the wrong
    // direction.
    const Case cases[] = {
        {"ship to the left in the world", 1.0f, true, "Left"},
        {"ship to the right in the world", 3.0f, false, "Right"},
        {"ship straight below, was sweeping left", 2.0f, false, "Left"},
        {"ship straight below, was sweeping right", 2.0f, true, "Right"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeBoss& probe = Probe({2.0f - SkyAt.x, 3.0f, 0.0f});
        // The first aim sets the direction the boss had been sweeping in and the second is the one
        // under test. With the ship straight below, the earlier direction must be kept.
        AimAt(probe, c.wasRight ? 100.0f : -100.0f);
        AimAt(probe, c.shipX);
        EXPECT_EQ(Direction(probe), c.expected);
    }
}

TEST_F(BossBaseTest, AWaitLastsItsTimeAndOnlyAWaitOfNoTimeEndsWithTheClockStopped) {
    ProbeBoss& probe = Probe({0.0f, 3.0f, 0.0f});
    // Half a second is 32 frames: 31 calls return true and the 32nd ends the wait, resets the
    // timer and draws a sweep length of one to two seconds.
    for (int frame = 1; frame < 32; ++frame) ASSERT_TRUE(WaitFrame(probe, 0.5f)) << frame;
    EXPECT_FALSE(WaitFrame(probe, 0.5f));
    EXPECT_EQ(FieldsOf(probe)["_deltaMove"], 0.0f);
    const float drawn = FieldsOf(probe)["_moveTime"];
    EXPECT_GE(drawn, 1.0f);
    EXPECT_LE(drawn, 2.0f);

    services.clock.SetTimeScale(0.0f);
    for (int frame = 0; frame < 200; ++frame) ASSERT_TRUE(WaitFrame(probe, 0.5f));
    EXPECT_EQ(FieldsOf(probe)["_deltaMove"], 0.0f);
    Object("Player").SetPosition({100.0f, -8.0f, 0.0f});
    // A wait of 0 has nothing left to run, so it ends and aims even though the stopped clock adds
    // no time.
    EXPECT_FALSE(WaitFrame(probe, 0.0f));
    EXPECT_EQ(Direction(probe), "Right");
}

TEST_F(BossBaseTest, HitsCountFromTheComeInOnAndTheOneThatReachesZeroDestroys) {
    struct Case {
        const char* name;
        const char* boss;
        std::vector<int> damages;
    };
    // The last hit of each case destroys; the ones before it do not.
    const Case cases[] = {
        {"life 3 worn to exactly 0", "BossBaseBoss", {1, 1, 1}},
        {"life 3 taken past 0", "BossBaseBoss", {1, 5}},
        {"life 0 on its first hit", "BossBaseFrailBoss", {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game::BossController& boss = Boss(c.boss);
        ASSERT_EQ(Status(boss), "ComeIn");
        // Stops short of the last hit, which is checked on its own below. With damages 1, 1, 1
        // against a life of 3, two hits leave 1 and the third reaches 0; a single damage skips the
        // loop.
        for (std::size_t i = 0; i + 1 < c.damages.size(); ++i) {
            EXPECT_FALSE(boss.Hit(c.damages[i]));
        }
        EXPECT_EQ(Status(boss), "ComeIn");
        EXPECT_TRUE(boss.Hit(c.damages.back()));
        // The status changes inside Hit itself, with no frame played in between, and straight from
        // the come-in.
        EXPECT_EQ(Status(boss), "Destroy");
    }
}

TEST_F(BossBaseTest, ADestroyedBossScoresOnceDropsItsPartsAndFadesOutAmidExplosionsIntoTheClear) {
    game::AudioManager& audio =
        *scene.Instantiate(world.Template("GroundTestAudio")).GetBehaviour<game::AudioManager>();
    // Music has to be playing for its fade-out to show up among the events.
    audio.Play(0);
    game::BossController& boss = Boss();
    // References that turn empty when their object goes, so the loop below can tell when the boss
    // has left the scene without touching a dead object.
    rt::ObjectRef object = &boss.Object();
    rt::ObjectRef shields = object->FindChild("Shields");
    const int before = Score();

    EXPECT_TRUE(boss.Hit(3));
    EXPECT_EQ(Score(), before + 500);
    // The core's shape goes in the same call as the score, before another frame can bring a
    // further shot to it.
    EXPECT_EQ(object->Shape(), nullptr);
    EXPECT_FALSE(boss.Hit(1)) << "a second shot in the same frame";
    EXPECT_EQ(Score(), before + 500);
    // Empties the recorder, so a fade-out found after the next frame was caused by the
    // destruction.
    services.events.TakeAll();

    const rt::Vec3 at = object->Position();
    const rt::Color color = object->Sprite()->color;
    std::set<const rt::SceneObject*> explosions;
    std::vector<int> explosionFrames;
    int frame = 0;
    bool faded = false;
    bool cleared = false;
    // The limit of 400 frames ends the loop if the boss never goes; the fade is expected to need
    // about 320.
    while (object && frame < 400) {
        ++frame;
        // Alpha and the stage status are read before the frame is played, because the boss may be
        // gone after it.
        const float alpha = object->Sprite()->color.a;
        cleared = Fields()["_status"] == "WaitNextStage";
        ASSERT_FALSE(cleared) << "cleared before the fade ended, frame " << frame;
        Frame(Step);
        if (frame == 1) {
            EXPECT_TRUE(object->Children().empty());
            EXPECT_FALSE(shields);
            bool fadeOut = false;
            for (const auto& event : services.events.TakeAll()) {
                fadeOut = fadeOut || (event["type"] == "music" && event["op"] == "fadeOut");
            }
            EXPECT_TRUE(fadeOut) << "the music fades with the boss";
        }
        for (rt::SceneObject* explosion : Clones("Explosion")) {
            // An explosion stays in the scene for a while and is listed again in later frames; the
            // set lets it count just in the frame it first appears.
            if (!explosions.insert(explosion).second) continue;
            explosionFrames.push_back(frame);
            EXPECT_EQ(explosion->Parent(), &Object("SkyManager"));
            EXPECT_LE(std::abs(explosion->Position().x - at.x), 1.5f);
            EXPECT_LE(std::abs(explosion->Position().y - at.y), 1.5f);
        }
        if (!object) {
            // The boss must go in the very frame whose fade, 0.2 a second, would bring the last
            // alpha seen down to 0 or below.
            faded = alpha - 0.2f * StepF <= 0.0f;
            break;
        }
        EXPECT_EQ(object->Position(), at) << "a boss being destroyed stands still";
        EXPECT_FLOAT_EQ(object->Sprite()->color.a, alpha - 0.2f * StepF);
        EXPECT_EQ(object->Sprite()->color.r, color.r);
    }
    EXPECT_TRUE(faded);
    EXPECT_EQ(Fields()["_status"], "WaitNextStage");
    // A full alpha of 1 fading at 0.2 a second takes 5 seconds. Two frames of leeway absorb the
    // rounding of some 320 small subtractions.
    EXPECT_NEAR(frame * Step, 5.0, 2 * Step);
    EXPECT_EQ(Score(), before + 500);

    // One explosion each time the timer passes 0.1: every seventh frame of 1/64.
    ASSERT_FALSE(explosionFrames.empty());
    for (std::size_t i = 0; i < explosionFrames.size(); ++i) {
        // Six frames make 0.094 and seven make 0.109, the first to pass 0.1. The timer starts
        // again from 0: had it kept the 0.009 left over, the second explosion would come at frame
        // 13, not 14.
        EXPECT_EQ(explosionFrames[i], 7 * static_cast<int>(i + 1));
    }
    EXPECT_EQ(explosionFrames.size(), static_cast<std::size_t>(frame / 7));
}

TEST_F(BossBaseTest, AnExplosionWaitsForTheTimerToPassATenthStrictly) {
    game::BossController& boss = Boss("BossBaseFrailBoss");
    ASSERT_TRUE(boss.Hit(1));
    // Frames of 0.05 bring the timer to exactly 0.1 in two frames: not yet past it.
    std::vector<std::size_t> counts;
    // The third frame passes 0.1 and makes the first explosion. The timer then starts from 0
    // again, so the second comes three frames later, on the sixth, while the first is still in the
    // scene.
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.05);
        counts.push_back(Clones("Explosion").size());
    }
    EXPECT_THAT(counts, ::testing::ElementsAre(0u, 0u, 1u, 1u, 1u, 2u));
}

TEST_F(BossBaseTest, ShieldsGoStrictlyInTheirOrderSharingOneLifeThatDoesNotCarryOver) {
    game::BossController& boss = Boss();
    rt::SceneObject& set = *boss.Object().FindChild("Shields");
    game::BossShieldsController& shields = *set.GetBehaviour<game::BossShieldsController>();
    rt::ObjectRef left = set.FindChild("Left");
    rt::ObjectRef right = set.FindChild("Right");
    EXPECT_EQ(FieldsOf(shields)["life"], 3);

    // The array names Right first, though Left is the first child.
    EXPECT_TRUE(shields.Hit(5));
    // A shield that has been worn down leaves the scene as the frame is played, so its reference
    // is checked after one.
    Frame(Step);
    EXPECT_FALSE(right);
    EXPECT_TRUE(left);
    nlohmann::ordered_json fields = FieldsOf(shields);
    // Five damage against a life of 3 takes Right, and the 2 left over are dropped. Left starts
    // with a full 3, so the three single hits below are just enough to take it.
    EXPECT_EQ(fields["life"], 3) << "damage beyond a shield's life is not carried over";
    EXPECT_EQ(fields["shieldIndex"], 1);
    // The lost shield keeps its place in the array as a null, which is why the index moves on to 1
    // and the entries do not shift.
    EXPECT_TRUE(fields["bossShield"][0].is_null());

    EXPECT_FALSE(shields.Hit(1));
    EXPECT_FALSE(shields.Hit(1));
    EXPECT_TRUE(shields.Hit(1));
    Frame(Step);
    EXPECT_FALSE(left);

    // With every shield gone a hit does nothing.
    EXPECT_FALSE(shields.Hit(1));
    EXPECT_FALSE(shields.Hit(100));
    fields = FieldsOf(shields);
    EXPECT_EQ(fields["life"], 3);
    // The index has gone past both shields and stays there. The life was filled up again after the
    // last one went, and later hits do not wear it.
    EXPECT_EQ(fields["shieldIndex"], 2);
    EXPECT_EQ(Status(boss), "ComeIn") << "the shields are not the core";
}

TEST_F(BossBaseTest, BadBossMarkerAndShieldTemplatesAreRefusedWithTheirFileAndPointer) {
    // A world of its own over the faulty data. The faults come to light one at a time, as each
    // template is asked for by name.
    rt::World bad{WorldOver(STRATOBLAST_TEST_DIR "/unit/bosses/bossbaddata")};
    struct Case {
        const char* name;
        const char* file;
        const char* pointer;
        const char* message;
    };
    // The pointer is the place within the template of the behaviour that refuses it. For a shield
    // set under a boss that is the set's own behaviour further down among the children, not the
    // boss's.
    const Case cases[] = {
        {"a boss without a core", "BossBaseCorelessBoss", "/object/behaviours/0",
         "needs a circle shape"},
        {"a boss with a box for a core", "BossBaseBoxCoreBoss", "/object/behaviours/0",
         "needs a circle shape"},
        {"a core without its tag", "BossBaseUntaggedBoss", "/object/behaviours/0",
         "tag \"BossCore\""},
        {"a boss without a sprite", "BossBaseSpritelessBoss", "/object/behaviours/0",
         "needs a sprite"},
        {"a shield outside the boss", "BossBaseStrayShield",
         "/object/children/0/children/0/behaviours/0", "bossShield/0 names no object under"},
        {"a shield without its tag", "BossBaseBarePlate", "/object/children/0/behaviours/0",
         "bossShield/0 needs a shape and the tag \"BossShield\""},
        {"a shield set on no boss", "BossBaseLooseShields", "/object/behaviours/0",
         "must sit on or under a boss"},
        {"a marker bringing nothing", "BossBaseEmptyMarker", "/object/behaviours/0",
         "names no boss"},
        {"a marker bringing a plate", "BossBaseMarkerOfPlate", "/object/behaviours/0",
         "names no boss"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            bad.Template(c.file);
            // Reached just when the template loads without complaint. An exception of another type
            // is not caught here and fails the test as well.
            ADD_FAILURE() << "loaded";
        } catch (const rt::DataError& error) {
            // Exactly one problem is wanted, so that one fault does not set off further reports.
            // The assertion also guards the read of the first entry, and ends the test, leaving
            // later cases unrun, if the count is wrong.
            ASSERT_EQ(error.problems.size(), 1u) << error.what();
            const rt::DataProblem& problem = error.problems[0];
            EXPECT_THAT(problem.file, HasSubstr(std::string(c.file) + ".json"));
            // The pointer is compared whole, while the file and the message need just contain the
            // expected text, which leaves room for a folder in front and more wording around.
            EXPECT_EQ(problem.path, c.pointer);
            EXPECT_THAT(problem.message, HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace gametest
