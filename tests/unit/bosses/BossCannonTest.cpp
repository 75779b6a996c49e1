// The cannon bosses in the miniature game scene, frame by frame: Boss2's wave cannon,
// Boss4's plasma cannon and Boss8 drawing either each cycle, with the warnings before them,
// where each clone is placed and when, and the load checks of their weapon templates.

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "bosses/BossController.h"
#include "runtime/data/DataError.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SpriteRenderer.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A power of two, so that timers add up exactly.
constexpr double Step = 1.0 / 64.0;
// The sky layer stands off the origin, so that world and parent-relative places differ.
constexpr rt::Vec3 SkyShift{1.25f, 0.5f, 0.0f};
constexpr float Near = 1e-4f;

constexpr const char* WaveSegment = "BossKindsBWaveCannon";
constexpr const char* WaveWarning = "BossKindsBWavePreliminary";
constexpr const char* PlasmaPiece = "BossKindsBPlasmaCannon";
constexpr const char* PlasmaWarning = "BossKindsBPlasmaPreliminary";

// Whether a line of a burst moved sideways by one of its three steps.
bool IsWanderStep(float step) {
    return std::abs(step + 0.5625f) < Near || std::abs(step) < Near ||
           std::abs(step - 0.5625f) < Near;
}

// One row of a plasma burst: its two pieces, the left line's first.
struct Row {
    rt::SceneObject* left = nullptr;
    rt::SceneObject* right = nullptr;
};

// A burst as it was laid: its rows, the frames (counted from 1) that laid them, and where
// the boss stood relative to its parent when the first of them was laid.
struct Burst {
    std::vector<Row> rows;
    std::vector<int> rowFrames;
    rt::Vec3 bossAtFirstRow;
};

class BossCannonTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame(Step);
        Object("SkyManager").SetPosition(SkyShift);
        Object("Player").SetPosition({0.0f, -6.0f, 0.0f});
    }

    static nlohmann::ordered_json FieldsOf(const rt::SceneObject& boss) {
        nlohmann::ordered_json fields;
        rt::JsonFieldWriter writer(fields);
        boss.GetBehaviour<game::BossController>()->VisitFields(writer);
        return fields;
    }
    static std::string Status(const rt::SceneObject& boss) {
        return FieldsOf(boss)["_attackStatus"];
    }

    // Runs frames until the boss has come in; its first Attack comes with the next frame.
    void ComeIn(const rt::SceneObject& boss) {
        for (int frame = 0; FieldsOf(boss)["_moveStatus"] != "Attack"; ++frame) {
            ASSERT_LT(frame, 1000) << "the boss never came in";
            Frame(Step);
        }
    }

    // Runs frames until the attack status changes; returns how many it took.
    int FramesInStatus(const rt::SceneObject& boss, double dt = Step) {
        const std::string status = Status(boss);
        int frames = 0;
        do {
            Frame(dt);
            ++frames;
        } while (Status(boss) == status && frames < 100000);
        return frames;
    }

    // Puts the ship over the middle of the sky layer, so that the next sweep heads inwards
    // and cannot reach a side within its two seconds.
    void ShipOverTheMiddle() { Object("Player").SetPosition({SkyShift.x, -6.0f, 0.0f}); }

    // The clones of a template made since `serial`, oldest first.
    std::vector<rt::SceneObject*> NewClones(const std::string& name, std::uint64_t serial) const {
        std::vector<rt::SceneObject*> clones = Clones(name);
        std::erase_if(clones, [serial](rt::SceneObject* o) { return o->Serial() <= serial; });
        std::sort(clones.begin(), clones.end(),
                  [](rt::SceneObject* a, rt::SceneObject* b) { return a->Serial() < b->Serial(); });
        return clones;
    }
    std::uint64_t LatestSerial() const {
        std::uint64_t latest = 0;
        scene.ForEachObject([&](rt::SceneObject& o) { latest = std::max(latest, o.Serial()); });
        return latest;
    }

    // The clones a warning or a stream frame made: a pair of children of `boss` at world
    // (wx + x, wy + y), then (wx - x, wy + y).
    static void ExpectPairBelow(const rt::SceneObject& boss,
                                const std::vector<rt::SceneObject*>& pair, rt::Vec2 offset) {
        ASSERT_EQ(pair.size(), 2u);
        const rt::Vec3 at = boss.Position();
        for (int i = 0; i < 2; ++i) {
            const float side = i == 0 ? offset.x : -offset.x;
            EXPECT_EQ(pair[i]->Parent(), &boss);
            EXPECT_NEAR(pair[i]->Position().x, at.x + side, Near) << "clone " << i;
            EXPECT_NEAR(pair[i]->Position().y, at.y + offset.y, Near) << "clone " << i;
        }
    }

    // Runs the warning through: `frames` frames, silent but for `sound` on the last.
    void ExpectWarning(const rt::SceneObject& boss, int frames, const std::string& sound) {
        TakeSounds();
        const std::string status = Status(boss);
        for (int frame = 1; frame < frames; ++frame) {
            Frame(Step);
            ASSERT_EQ(Status(boss), status) << "frame " << frame;
        }
        EXPECT_THAT(TakeSounds(), IsEmpty());
        Frame(Step);
        EXPECT_NE(Status(boss), status);
        EXPECT_THAT(TakeSounds(), ElementsAre(sound));
        EXPECT_EQ(FieldsOf(boss)["_delta"], 0.0f);
    }

    // Runs frames of `dt` until the boss's burst is over, collecting its rows.
    Burst RunBurst(const rt::SceneObject& boss, double dt) {
        Burst burst;
        for (int frame = 1; frame < 1000; ++frame) {
            const std::uint64_t before = LatestSerial();
            Frame(dt);
            const std::vector<rt::SceneObject*> laid = NewClones(PlasmaPiece, before);
            EXPECT_TRUE(laid.empty() || laid.size() == 2u) << "frame " << frame;
            if (laid.size() == 2u) {
                if (burst.rows.empty()) burst.bossAtFirstRow = boss.LocalPosition();
                burst.rows.push_back({laid[0], laid[1]});
                burst.rowFrames.push_back(frame);
            }
            if (!FieldsOf(boss)["_plasmaCannonFire"]) break;
        }
        return burst;
    }

    // Checks a whole burst's rows against the rules of the lines; `steps` gets the kinds of
    // sideways step that came.
    static void ExpectBurst(const Burst& burst, std::set<std::string>& steps) {
        const std::vector<Row>& rows = burst.rows;
        const rt::Vec3 bossAtFirstRow = burst.bossAtFirstRow;
        ASSERT_EQ(rows.size(), 13u);
        EXPECT_NEAR(rows[0].left->LocalPosition().x, bossAtFirstRow.x - 0.875f, Near);
        EXPECT_NEAR(rows[0].right->LocalPosition().x, bossAtFirstRow.x + 0.875f, Near);
        EXPECT_FALSE(rows[0].left->Sprite()->flipX);
        EXPECT_TRUE(rows[0].right->Sprite()->flipX);
        for (std::size_t k = 0; k < rows.size(); ++k) {
            SCOPED_TRACE("row " + std::to_string(k));
            for (rt::SceneObject* piece : {rows[k].left, rows[k].right}) {
                EXPECT_EQ(piece->Parent()->Name(), "SkyManager");
                EXPECT_NEAR(piece->LocalPosition().y, bossAtFirstRow.y - 2.0f - k, Near);
            }
            if (k == 0) continue;
            for (auto line : {&Row::left, &Row::right}) {
                const float step =
                    (rows[k].*line)->LocalPosition().x - (rows[k - 1].*line)->LocalPosition().x;
                const bool flipped = (rows[k].*line)->Sprite()->flipX;
                EXPECT_TRUE(IsWanderStep(step)) << step;
                // Right is always flipped, left never, straight below either way.
                if (step > Near) {
                    EXPECT_TRUE(flipped);
                }
                if (step < -Near) {
                    EXPECT_FALSE(flipped);
                }
                steps.insert(step > Near    ? "right"
                             : step < -Near ? "left"
                             : flipped      ? "below, flipped"
                                            : "below");
            }
        }
    }
};

TEST_F(BossCannonTest, EachKindListsItsFieldsAfterTheBasesInItsOwnOrder) {
    const std::vector<std::string> base = {"_life",           "_score",    "_moveStatus",
                                           "_moveDirectionX", "_moveTime", "_deltaMove"};
    const std::vector<std::string> stream = {"_waveCannonFire", "_waveCannonFireDelta",
                                             "_waveCannonIntervalDelta", "_waveCannonOrder"};
    const std::vector<std::string> burst = {"_plasmaCannonFire",   "_plasmaCannonDelta",
                                            "_plasmaCannonY",      "_plasmaCannonLeftX",
                                            "_plasmaCannonRightX", "_plasmaCannonPositionY"};
    auto join = [](std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<std::string> waveTemplates = {"_waveCannonTemplate",
                                                    "_waveCannonPreliminaryTemplate"};
    const std::vector<std::string> plasmaTemplates = {"_plasmaCannonTemplate",
                                                      "_plasmaCannonPreliminaryTemplate"};
    const std::vector<std::string> status = {"_attackStatus"};
    const std::vector<std::string> delta = {"_delta"};
    const struct {
        const char* boss;
        std::vector<std::string> fields;
        const char* initial;
    } cases[] = {
        {"BossKindsBBoss2", join({base, status, waveTemplates, delta, stream}), "Wait"},
        {"BossKindsBBoss4", join({base, plasmaTemplates, status, delta, burst}), "Wait"},
        {"BossKindsBBoss8",
         join({base, status, waveTemplates, plasmaTemplates, delta, stream, burst}), "Wait"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        const nlohmann::ordered_json fields = FieldsOf(Spawn(c.boss, {}));
        std::vector<std::string> names;
        for (const auto& [name, value] : fields.items()) names.push_back(name);
        EXPECT_EQ(names, c.fields);
        EXPECT_EQ(fields["_attackStatus"], c.initial);
    }
}

TEST_F(BossCannonTest, Boss2WaitsWarnsThenStreamsAPairAFrameForTwoSecondsWhileItSweeps) {
    rt::SceneObject& boss = Spawn("BossKindsBBoss2", {});
    ComeIn(boss);
    ShipOverTheMiddle();

    // The pause of 1.5 seconds ends with the warning pair below the boss.
    std::uint64_t before = LatestSerial();
    EXPECT_EQ(FramesInStatus(boss), 96);
    EXPECT_EQ(Status(boss), "ShootPreliminary");
    ExpectPairBelow(boss, NewClones(WaveWarning, before), {0.75f, -1.6875f});
    // The sweep after the stream's start was aimed when the pause ended.
    const float startX = boss.LocalPosition().x;
    const std::string direction = FieldsOf(boss)["_moveDirectionX"];
    EXPECT_EQ(direction, startX > 0.0f ? "Left" : "Right");

    // 0.8 seconds of warning are 52 frames; the stream starts on the next one.
    ExpectWarning(boss, 52, "WaveCannon");
    EXPECT_EQ(Status(boss), "ShootWaveCannon");
    EXPECT_TRUE(Clones(WaveSegment).empty());

    // A pair every frame for two seconds, each drawn behind the earlier ones, hanging below
    // the boss as it sweeps.
    const float sense = direction == "Left" ? -1.0f : 1.0f;
    for (int pair = 0; pair < 128; ++pair) {
        SCOPED_TRACE("pair " + std::to_string(pair));
        before = LatestSerial();
        Frame(Step);
        const std::vector<rt::SceneObject*> segments = NewClones(WaveSegment, before);
        ExpectPairBelow(boss, segments, {0.75f, -1.5f});
        for (rt::SceneObject* segment : segments) EXPECT_EQ(segment->Sprite()->order, -pair);
        EXPECT_EQ(FieldsOf(boss)["_waveCannonFire"], pair < 127);
        if (pair == 0) {
            EXPECT_EQ(Status(boss), "Move");
        }
        // Every sweep lasts at least a second: the first 64 frames of the stream all sweep.
        if (pair < 64) {
            EXPECT_NEAR(boss.LocalPosition().x, startX + sense * 3.0f * pair / 64.0f, Near);
        }
    }
    EXPECT_EQ(FieldsOf(boss)["_waveCannonOrder"], -128);
    before = LatestSerial();
    Run(1.0, Step);
    EXPECT_TRUE(NewClones(WaveSegment, before).empty());
}

TEST_F(BossCannonTest, AStartWhileAStreamOrABurstRunsChangesNothing) {
    // Boss2 arrives at a start with a stream half a second from its end: the stream goes on
    // with its order and its time, laying its last 32 pairs.
    rt::SceneObject& wave = Spawn("BossKindsBBoss2Streaming", {});
    std::uint64_t before = LatestSerial();
    Frame(Step);
    std::vector<rt::SceneObject*> segments = NewClones(WaveSegment, before);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0]->Sprite()->order, -7);
    EXPECT_EQ(Status(wave), "Move");
    EXPECT_EQ(FieldsOf(wave)["_waveCannonFireDelta"], 1.5f + 1.0f / 64.0f);
    Run(31 * Step, Step);
    EXPECT_EQ(FieldsOf(wave)["_waveCannonOrder"], -39);
    EXPECT_EQ(FieldsOf(wave)["_waveCannonFire"], false);
    scene.Destroy(wave);
    Frame(Step);

    // Boss4 arrives at a start with a burst five rows in: the lines go on from where they
    // stood, one unit lower, for the eight rows left.
    rt::SceneObject& plasma = Spawn("BossKindsBBoss4Bursting", {});
    const Burst burst = RunBurst(plasma, Step);
    const std::vector<Row>& rows = burst.rows;
    ASSERT_EQ(rows.size(), 8u);
    EXPECT_THAT(burst.rowFrames, ElementsAre(2, 4, 6, 8, 10, 12, 14, 16));
    EXPECT_NEAR(rows[0].left->LocalPosition().y, -2.0f, Near);
    EXPECT_NEAR(rows[7].left->LocalPosition().y, -9.0f, Near);
    EXPECT_TRUE(IsWanderStep(rows[0].left->LocalPosition().x + 2.0f));
    EXPECT_TRUE(IsWanderStep(rows[0].right->LocalPosition().x - 2.0f));
}

TEST_F(BossCannonTest, Boss4WaitsWarnsLaysThirteenWanderingRowsThenWaitsASecond) {
    rt::SceneObject& boss = Spawn("BossKindsBBoss4", {});
    ComeIn(boss);
    ShipOverTheMiddle();

    // The pause of 0.4 seconds (26 frames) ends with the warning pair below the boss.
    const std::uint64_t before = LatestSerial();
    EXPECT_EQ(FramesInStatus(boss), 26);
    EXPECT_EQ(Status(boss), "ShootPreliminary");
    ExpectPairBelow(boss, NewClones(PlasmaWarning, before), {0.625f, -1.9375f});
    // 0.6 seconds of warning are 39 frames.
    ExpectWarning(boss, 39, "PlasmaCannon");
    EXPECT_EQ(Status(boss), "ShootPlasmaCannon");
    EXPECT_TRUE(Clones(PlasmaPiece).empty());

    // The first row comes with the start; at 1/64 s a frame, a row every second frame,
    // 13 rows in all, while the boss pauses and sways.
    const Burst burst = RunBurst(boss, Step);
    EXPECT_THAT(burst.rowFrames, ElementsAre(1, 3, 5, 7, 9, 11, 13, 15, 17, 19, 21, 23, 25));
    std::set<std::string> steps;
    ExpectBurst(burst, steps);
    EXPECT_EQ(steps.size(), 4u) << "every kind of step, in one burst of this seed";
    EXPECT_EQ(Status(boss), "ShootWait");
    EXPECT_NE(boss.LocalPosition().y, burst.bossAtFirstRow.y);

    // The pause of a second follows the start's frame: 64 frames, the burst's 25 among them.
    EXPECT_EQ(FramesInStatus(boss), 64 - 24);
    EXPECT_EQ(Status(boss), "Move");
}

TEST_F(BossCannonTest, ABurstLaysAtMostOneRowAFrameAndRowsAtLeastAnIntervalApart) {
    const struct {
        double dt;
        std::vector<int> firstFrames;
    } cases[] = {
        {1.0 / 128.0, {1, 5, 9, 13}},  // 0.0234 s after a row is too soon; 0.03125 is not
        {1.0 / 64.0, {1, 3, 5, 7}},
        {1.0 / 32.0, {1, 2, 3, 4}},
        {1.0 / 8.0, {1, 2, 3, 4}},  // a long frame lays one row, not five
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("frames of " + std::to_string(c.dt));
        rt::SceneObject& boss = Spawn("BossKindsBBoss4Firing", {});
        Burst burst = RunBurst(boss, c.dt);
        EXPECT_EQ(burst.rows.size(), 13u);
        burst.rowFrames.resize(4);
        EXPECT_EQ(burst.rowFrames, c.firstFrames);
        scene.Destroy(boss);
        for (rt::SceneObject* piece : Clones(PlasmaPiece)) scene.Destroy(*piece);
        Frame(Step);
    }
}

TEST_F(BossCannonTest, Boss8DrawsItsWeaponAfreshEachCycleWithItsOwnOffsets) {
    services.random.Seed(8);
    rt::SceneObject& boss = Spawn("BossKindsBBoss8", {});
    ComeIn(boss);
    std::vector<std::string> drawn;
    for (int cycle = 0; cycle < 8; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        // A sweep first (but for the first cycle), then the pause of a second.
        if (Status(boss) == "Move") FramesInStatus(boss);
        ASSERT_EQ(Status(boss), "Wait");
        std::uint64_t before = LatestSerial();
        EXPECT_EQ(FramesInStatus(boss), 64);
        const bool wave = Status(boss) == "ShootWavePreliminary";
        drawn.push_back(wave ? "wave" : "plasma");
        if (wave) {
            EXPECT_THAT(NewClones(PlasmaWarning, before), IsEmpty());
            ExpectPairBelow(boss, NewClones(WaveWarning, before), {1.5f, -1.0f});
            ExpectWarning(boss, 52, "WaveCannon");
            EXPECT_EQ(Status(boss), "ShootWaveCannon");
            before = LatestSerial();
            Frame(Step);
            ExpectPairBelow(boss, NewClones(WaveSegment, before), {1.5f, -1.125f});
            EXPECT_EQ(Status(boss), "Move");
        } else {
            EXPECT_EQ(Status(boss), "ShootPlasmaPreliminary");
            EXPECT_THAT(NewClones(WaveWarning, before), IsEmpty());
            ExpectPairBelow(boss, NewClones(PlasmaWarning, before), {0.625f, -1.9375f});
            ExpectWarning(boss, 39, "PlasmaCannon");
            EXPECT_EQ(Status(boss), "ShootPlasmaCannon");
            before = LatestSerial();
            Frame(Step);
            const std::vector<rt::SceneObject*> row = NewClones(PlasmaPiece, before);
            ASSERT_EQ(row.size(), 2u);
            const rt::Vec3 at = boss.LocalPosition();
            EXPECT_NEAR(row[0]->LocalPosition().x, at.x - 0.875f, Near);
            EXPECT_NEAR(row[1]->LocalPosition().x, at.x + 0.875f, Near);
            EXPECT_NEAR(row[1]->LocalPosition().y, at.y - 2.0f, Near);
            EXPECT_EQ(Status(boss), "ShootPlasmaWait");
            // The burst runs out within the pause of a second, which ends in a sweep.
            EXPECT_EQ(FramesInStatus(boss), 64);
            EXPECT_FALSE(FieldsOf(boss)["_plasmaCannonFire"]);
            EXPECT_EQ(FieldsOf(boss)["_plasmaCannonY"], -13.0f);
        }
        ASSERT_EQ(Status(boss), "Move");
    }
    EXPECT_THAT(drawn, ::testing::Contains("wave"));
    EXPECT_THAT(drawn, ::testing::Contains("plasma"));
    EXPECT_NE(std::adjacent_find(drawn.begin(), drawn.end()), drawn.end())
        << "no weapon came twice in a row in this seed";
}

TEST_F(BossCannonTest, ADestroyedBossFiresNoFurtherAndTakesOnlyItsOwnChildren) {
    // Mid-burst: the rows laid so far stay in the sky layer; no further row follows.
    rt::SceneObject& plasma = Spawn("BossKindsBBoss4Firing", {});
    Run(3 * Step, Step);
    ASSERT_EQ(Clones(PlasmaPiece).size(), 4u);
    EXPECT_TRUE(plasma.GetBehaviour<game::BossController>()->Hit(1000));
    Run(0.5, Step);
    EXPECT_EQ(Clones(PlasmaPiece).size(), 4u);

    // Mid-stream: the segments go with the boss, and no further pair comes.
    rt::SceneObject& wave = Spawn("BossKindsBBoss2Streaming", {});
    Frame(Step);
    ASSERT_EQ(Clones(WaveSegment).size(), 2u);
    EXPECT_TRUE(wave.GetBehaviour<game::BossController>()->Hit(1000));
    Frame(Step);
    EXPECT_TRUE(Clones(WaveSegment).empty());
    Run(0.25, Step);
    EXPECT_TRUE(Clones(WaveSegment).empty());
}

TEST_F(BossCannonTest, ABossWhoseWeaponTemplatesCannotServeIsRefusedAtLoad) {
    rt::World bad{WorldOver(STRATOBLAST_TEST_DIR "/unit/bosses/cannonbaddata")};
    const struct {
        const char* boss;
        const char* kind;
        std::vector<std::string> messages;
    } cases[] = {
        {"BossKindsBWrongWeapon",
         "Boss2Controller",
         {"_waveCannonTemplate: the template \"BossKindsBPlasma\" carries no "
          "WaveCannonController"}},
        {"BossKindsBUnarmed",
         "Boss4Controller",
         {"_plasmaCannonTemplate names no template carrying a PlasmaCannonController",
          "_plasmaCannonPreliminaryTemplate names no template carrying an "
          "ExplosionController"}},
        {"BossKindsBSpritelessWave",
         "Boss8Controller",
         {"_waveCannonTemplate: the template \"BossKindsBBareWave\" has no sprite to draw each "
          "pair behind the earlier ones",
          "_plasmaCannonPreliminaryTemplate: the template \"BossKindsBPlasma\" carries no "
          "ExplosionController to remove it",
          "_plasmaCannonPreliminaryTemplate: the template \"BossKindsBPlasma\" has no animation "
          "that ends by calling OnAnimationEventFinish"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.boss);
        try {
            bad.Template(c.boss);
            ADD_FAILURE() << "loaded";
        } catch (const rt::DataError& error) {
            std::vector<std::string> messages;
            for (const rt::DataProblem& problem : error.problems) {
                EXPECT_THAT(problem.file, HasSubstr(std::string(c.boss) + ".json"));
                EXPECT_EQ(problem.path, "/object/behaviours/0");
                messages.push_back(problem.message);
            }
            for (std::string& message : messages) {
                const std::string named = std::string(c.kind) + " on \"" + c.boss + "\": ";
                EXPECT_TRUE(message.starts_with(named)) << message;
                message.erase(0, named.size());
            }
            EXPECT_EQ(messages, c.messages);
        }
    }
    // The good templates of the test scene load.
    for (const char* boss : {"BossKindsBBoss2", "BossKindsBBoss4", "BossKindsBBoss8"}) {
        EXPECT_NO_THROW(world.Template(boss)) << boss;
    }
}

}  // namespace
}  // namespace gametest
