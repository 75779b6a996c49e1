// The ground of a stage: its sideways shift against the ship and its scroll, the music it asks
// for on the way down (the stage music at Begin, the fade-out and the boss music near the
// end) as the audio manager takes or ignores those requests, and the removal of the stage
// content at the end of the strip.

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "GameFixture.h"
#include "enemies/GroundManager.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"
#include "screens/AudioManager.h"
#include "screens/StarManager.h"

namespace gametest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Powers of two, so that positions add up exactly: GroundTestStage scrolls at 6 units a
// second, 3/32 of a unit a frame.
constexpr double Step = 1.0 / 64.0;
constexpr float Scroll = 6.0f / 64.0f;

class GroundTest : public GameFixture {
protected:
    void SetUp() override {
        Load();
        Frame();
        // Music 0 (the stage's) and 1 (the boss's) are silent loops; this manager's Init
        // makes it the scene's.
        audio =
            scene.Instantiate(world.Template("GroundTestAudio")).GetBehaviour<game::AudioManager>();
        services.events.TakeAll();
    }

    // Clones the test stage at the top level with its ground at world y `groundY`; the
    // ground begins in the next frame.
    void Stage(float groundY) {
        stage = &scene.Instantiate(world.Template("GroundTestStage"));
        ground = stage->FindChild("Ground");
        ground->SetLocalPosition({0.0f, groundY, 0.0f});
    }

    float GroundY() const { return ground->Position().y; }

    std::string MusicStatus() const {
        nlohmann::ordered_json fields;
        rt::JsonFieldWriter writer(fields);
        audio->VisitFields(writer);
        return fields["_status"];
    }

    // The music requests that took since the last call: "play 0", "fadeOut".
    std::vector<std::string> TakeMusic() {
        std::vector<std::string> music;
        for (const auto& event : services.events.TakeAll()) {
            if (event["type"] != "music") continue;
            const std::string op = event["op"];
            music.push_back(op == "play" ? op + " " + std::to_string(int{event["no"]}) : op);
        }
        return music;
    }

    game::AudioManager* audio = nullptr;
    rt::SceneObject* stage = nullptr;
    rt::SceneObject* ground = nullptr;
};

TEST_F(GroundTest, TheSidewaysPlaceIsSetAfreshAgainstTheShipWhileTheGroundScrolls) {
    Stage(0.0f);
    // _widthRate 0.5 with the ship at x 2 puts the ground at x -1, whatever it was before.
    Object("Player").SetPosition({2.0f, -6.0f, 0.0f});
    for (int frame = 1; frame <= 3; ++frame) {
        ground->SetLocalPosition({5.0f, ground->LocalPosition().y, 0.0f});
        Frame(Step);
        EXPECT_EQ(ground->LocalPosition(),
                  (rt::Vec3{-1.0f, -static_cast<float>(frame) * Scroll, 0.0f}));
    }
    Object("Player").SetPosition({-4.0f, -6.0f, 0.0f});
    Frame(Step);
    EXPECT_EQ(ground->LocalPosition().x, 2.0f);
}

TEST_F(GroundTest, TheStageMusicIsAskedForOnceAtBegin) {
    Stage(0.0f);
    Run(1.0, Step);
    EXPECT_THAT(TakeMusic(), ElementsAre("play 0"));
    EXPECT_EQ(MusicStatus(), "Play");
}

TEST_F(GroundTest, AStageBegunWhileMusicFadesHasNoMusicOfItsOwn) {
    audio->Play(1);
    audio->FadeOut();
    TakeMusic();
    Stage(0.0f);
    Run(6.0, Step);
    EXPECT_THAT(TakeMusic(), IsEmpty());
    EXPECT_EQ(MusicStatus(), "Stop");
}

TEST_F(GroundTest, TheMusicFadesAtItsMarkAndTheBossMusicWaitsAtItsMarkForTheFadeToEnd) {
    Stage(game::GroundManager::FadeOutLine + 2 * Scroll);
    Frame(Step);
    EXPECT_THAT(TakeMusic(), ElementsAre("play 0"));
    Frame(Step);
    EXPECT_EQ(GroundY(), game::GroundManager::FadeOutLine);
    EXPECT_THAT(TakeMusic(), ElementsAre("fadeOut"));

    // The fade lasts five seconds, 30 units of scrolling: the boss mark comes first.
    std::string statusBefore = MusicStatus();
    float yBefore = GroundY();
    int bossStarts = 0;
    while (GroundY() > -525.0f) {
        Frame(Step);
        const std::vector<std::string> music = TakeMusic();
        if (music.empty()) {
            EXPECT_FALSE(GroundY() <= game::GroundManager::BossMusicLine && MusicStatus() == "Stop")
                << "the boss music did not start at y " << GroundY();
        } else {
            ++bossStarts;
            EXPECT_THAT(music, ElementsAre("play 1")) << "at y " << GroundY();
            EXPECT_LE(yBefore, game::GroundManager::BossMusicLine);
            EXPECT_EQ(statusBefore, "FadeOut");
            EXPECT_EQ(MusicStatus(), "Play");
        }
        statusBefore = MusicStatus();
        yBefore = GroundY();
    }
    EXPECT_EQ(bossStarts, 1);
}

TEST_F(GroundTest, WithNoMusicAtTheFadeMarkNothingFadesAndTheBossMusicStartsAtItsMark) {
    Stage(0.0f);
    Frame(Step);
    audio->FadeOut();
    Run(6.0, Step);
    ASSERT_EQ(MusicStatus(), "Stop");
    TakeMusic();

    ground->SetLocalPosition({0.0f, game::GroundManager::FadeOutLine + Scroll, 0.0f});
    Run(8 * Step, Step);
    EXPECT_THAT(TakeMusic(), IsEmpty());
    ground->SetLocalPosition({0.0f, game::GroundManager::BossMusicLine + Scroll, 0.0f});
    Frame(Step);
    EXPECT_THAT(TakeMusic(), ElementsAre("play 1"));
}

TEST_F(GroundTest, AFadeStillRunningAtTheEndOfTheStripKeepsTheBossMusicOut) {
    Stage(game::GroundManager::FadeOutLine + Scroll);
    Frame(Step);
    EXPECT_THAT(TakeMusic(), ElementsAre("play 0", "fadeOut"));
    ground->SetLocalPosition({0.0f, game::GroundManager::BossMusicLine - 1.0f, 0.0f});
    const rt::ObjectRef content = stage;
    const rt::ObjectRef groundRef = ground;
    float lastY = GroundY();
    while (groundRef) {
        lastY = groundRef->Position().y;
        Frame(Step);
    }
    // Removed in the first frame whose scroll took the ground to the end of the strip.
    EXPECT_GT(lastY, game::GroundManager::RemoveLine);
    EXPECT_LE(lastY - Scroll, game::GroundManager::RemoveLine);
    EXPECT_FALSE(content);
    EXPECT_EQ(MusicStatus(), "FadeOut");
    Run(6.0, Step);
    EXPECT_THAT(TakeMusic(), IsEmpty());
    EXPECT_EQ(MusicStatus(), "Stop");
}

TEST_F(GroundTest, TheGroundDimsTheStarsOverItAndItsEndBringsThemBack) {
    // A field without tiles: only its brightness is looked at.
    auto& stars = scene.CreateObject("StarManager").AddBehaviour<game::StarManager>();
    stars.SetEnabled(false);
    const auto brightness = [&stars] { return rt::WriteFields(stars)["_brightness"]; };
    Stage(game::GroundManager::RemoveLine + 2 * Scroll);
    EXPECT_EQ(brightness(), 1.0f);
    Frame(Step);
    EXPECT_EQ(brightness(), 0.25f) << "GroundTestStage's own";
    Frame(Step);  // at the end of the strip
    EXPECT_EQ(brightness(), 1.0f);
}

TEST_F(GroundTest, TheEndOfTheStripTakesWhatRidesTheGroundButNotAnAttachedWave) {
    constexpr float StartY = game::GroundManager::RemoveLine + 2 * Scroll;
    Stage(StartY);
    const auto place = [this](const char* name, float worldY) {
        rt::SceneObject& o = scene.Instantiate(world.Template(name), ground);
        o.SetPosition({0.0f, worldY, 0.0f});
        return rt::ObjectRef(&o);
    };
    const rt::ObjectRef turret = place("GroundTestTurret", 60.0f);
    const rt::ObjectRef waiting = place("GroundTestSpawner", 60.0f);
    // Brought to the top line by the first frame's scroll: it attaches before the end.
    const rt::ObjectRef attached = place("GroundTestSpawner", 7.5f + Scroll);
    const rt::ObjectRef content = stage;
    const rt::ObjectRef groundRef = ground;

    Frame(Step);
    EXPECT_EQ(attached->Parent(), &Object("SkyManager"));
    Frame(Step);  // at the end of the strip
    EXPECT_FALSE(content);
    EXPECT_FALSE(groundRef);
    EXPECT_FALSE(turret);
    EXPECT_FALSE(waiting);
    ASSERT_TRUE(attached);
    Run(3.0, Step);
    EXPECT_EQ(Clones("TestEnemy").size(), 3u);
    EXPECT_FALSE(attached);
}

}  // namespace
}  // namespace gametest
