// The world's frame: its parts in the order the game relies on, what a paused or closing
// platform leaves undone, and what ends with a world: its handles and its game's singletons.

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/platform/Platform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Button.h"
#include "runtime/world/World.h"

namespace rt {
namespace {

using ::testing::ElementsAre;

// Probes are created without arguments, so they reach the running test's log through this pointer.
// Log does not check it for null, so hooks may run only while a WorldTest has it set.
std::vector<std::string>* g_log = nullptr;

/// Logs its hooks as "Name Hook"; asks for a scene change in its Tick when told to.
class Probe final : public GameBehaviour {
public:
    // Name of the scene to ask for in Tick; empty means no request.
    std::string loadInTick;

    void Begin() override { Log("Begin"); }
    void Tick() override {
        Log("Tick");
        if (!loadInTick.empty()) OwnerScene().RequestLoad(loadInTick);
    }
    void OnContact(SceneObject& other) override { Log("Contact " + other.Name()); }
    void Clicked() { Log("Click"); }
    void BurntOut() { Log("AnimationEnd"); }

private:
    void Log(const std::string& what) { g_log->push_back(Object().Name() + " " + what); }
};

/// A screen whose player can pause or close the game.
class PlayerPlatform final : public Platform {
public:
    explicit PlayerPlatform(EventLog& events) : Platform(events) {}

    Vec2 ScreenSize() const override { return {540.0f, 960.0f}; }
    bool QuitRequested() const override { return quit; }
    bool Paused() const override { return paused; }

    bool quit = false;
    bool paused = false;

protected:
    bool LaunchBrowser(const std::string&) override { return true; }
};

class WorldTest : public ::testing::Test {
protected:
    // The platform is built on the world's event log, so the world must exist first; the order of
    // the members below ensures that. The log pointer is set before Open so that it is ready for
    // hooks run from there on.
    WorldTest() : world(Settings()), platform(world.Runtime().events) {
        g_log = &log;
        world.Open(platform, {saveDir, 0, AdSettings{}});
    }
    ~WorldTest() override {
        g_log = nullptr;
        std::filesystem::remove_all(saveDir);
    }

    // Static because it is needed before the fixture's members exist, and used again for a second
    // world. Registering the two methods by name is what lets a button and an animation call them
    // through strings.
    static WorldSettings Settings() {
        WorldSettings settings;
        settings.dataFolder = STRATOBLAST_TEST_DIR "/unit/runtime/world/fixtures/data";
        settings.registerGame = [](Registry& registry) {
            registry.Add<Probe>("Probe")
                .Method("Clicked", &Probe::Clicked)
                .Method("BurntOut", &Probe::BurntOut);
        };
        return settings;
    }

    // No position is given, so two probes lie on top of each other and their circles touch in the
    // first frame.
    SceneObject& AddProbe(const std::string& name) {
        SceneObject& object = world.CurrentScene().CreateObject(name);
        object.SetShape(TriggerShape::Circle(1.0f));
        object.AddBehaviour<Probe>();
        return object;
    }

    // Carries the test's name so that different tests do not share saved files.
    const std::filesystem::path saveDir =
        std::filesystem::temp_directory_path() /
        ("world-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::vector<std::string> log;
    World world;
    PlayerPlatform platform;
};

// The log must show the input feed, the click, both Begins, both Ticks, the animation's end and
// then the contacts. The scene change comes last.
TEST_F(WorldTest, AFrameRunsInputClicksBeginTickAnimationsContactsAndTheSceneChangeInOrder) {
    SceneObject& a = AddProbe("A");
    auto burst = std::make_unique<SpriteAnimation>();
    burst->frames = {SpriteRef{"spark"}};
    // One picture at 120 per second lasts 1/120 s, less than the step of 1/60 s, so the animation
    // ends within the first frame.
    burst->framesPerSecond = 120.0f;
    burst->loop = false;
    burst->endMethod = "BurntOut";
    a.AddComponent(std::move(burst));
    // The request comes in the middle of the frame, yet the animation's end and the contacts still
    // happen in the old scene.
    AddProbe("B").GetBehaviour<Probe>()->loadInTick = "Next";
    auto button = std::make_unique<Button>();
    button->target = &a;
    button->method = "Clicked";
    world.CurrentScene().CreateObject("Button").AddComponent(std::move(button));
    // A handle to an object of the old scene, expected to be empty once the change has destroyed
    // it.
    const ObjectRef first = &a;
    world.SetInputFeed([this](World& fed) {
        log.push_back("input " + std::to_string(fed.FrameCount()));
        fed.Press("Button");
    });

    EXPECT_EQ(world.Step(1.0 / 60.0), World::StepResult::Ran);
    EXPECT_THAT(log, ElementsAre("input 0", "A Click", "A Begin", "B Begin", "A Tick", "B Tick",
                                 "A AnimationEnd", "A Contact B", "B Contact A"));
    EXPECT_EQ(world.SceneLoadedByLastFrame(), "Next");
    EXPECT_NE(world.CurrentScene().Find("Arrived"), nullptr);
    EXPECT_FALSE(first);
    EXPECT_EQ(world.FrameCount(), 1);

    world.Step(1.0 / 60.0);
    // The name covers one frame only and is empty again after a step without a change.
    EXPECT_EQ(world.SceneLoadedByLastFrame(), "");
    EXPECT_EQ(world.FrameCount(), 2);
}

// Such a step returns before the probe's Begin, and neither the frame count nor the clock moves.
// The pause is lifted before quitting so that each flag is tested alone.
TEST_F(WorldTest, APausedOrClosingPlatformRunsNothingOfTheGame) {
    AddProbe("A");
    platform.paused = true;
    EXPECT_EQ(world.Step(1.0 / 60.0), World::StepResult::Paused);
    platform.paused = false;
    platform.quit = true;
    EXPECT_EQ(world.Step(1.0 / 60.0), World::StepResult::Quit);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.FrameCount(), 0);
    EXPECT_EQ(world.Runtime().clock.Time(), 0.0f);
}

TEST_F(WorldTest, HandlesAndSingletonsEndWithTheirWorld) {
    struct Singleton {
        int value = 0;
    };
    // Get creates the instance on first use and then returns the same one, so the 7 is still there
    // on the next line.
    world.Runtime().instances.Get<Singleton>().value = 7;
    EXPECT_EQ(world.Runtime().instances.Get<Singleton>().value, 7);
    ObjectRef kept = &AddProbe("Kept");
    Ref<Probe> probe = kept->GetBehaviour<Probe>();
    {
        World other(Settings());
        // The folder lies inside saveDir, so the fixture's clean-up removes it as well.
        other.Open({saveDir / "other", 0, AdSettings{}});
        EXPECT_EQ(other.Runtime().instances.Get<Singleton>().value, 0);
        // Both handles now point into the inner world, which ends at the closing brace while they
        // live on; they must then read as empty.
        kept = &other.CurrentScene().CreateObject("Elsewhere");
        probe = &kept->AddBehaviour<Probe>();
    }
    EXPECT_FALSE(kept);
    EXPECT_FALSE(probe);
}

}  // namespace
}  // namespace rt
