#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/data/DataLoader.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectFrame.h"
#include "runtime/ui/UiSystem.h"

namespace {

// The shipped ending scene, every clip silent, driven at twenty frames a second. Music and
// sound requests are read back from the event log as "music play 6", "sound Tap".
class EndingManagerTest : public ::testing::Test {
protected:
    static constexpr double Dt = 0.05;

    EndingManagerTest() {
        services.registry = &registry;
        services.events.SetRecording(true);
        rt::RegisterUiComponents(registry);
        rt::RegisterAudioComponents(registry);
        rt::RegisterRenderComponents(registry);
        game::RegisterGame(registry);
        loader = std::make_unique<rt::DataLoader>(
            registry, services, STRATOBLAST_TEST_DIR "/../data", [](const std::string&) {
                return std::make_shared<const rt::AudioClip>(
                    std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
            });
        loader->LoadScene(scene, "EndingScene");
        credits = scene.FindPath("Canvas/EndCreditsPanel")->GetComponent<rt::RectFrame>();
        fade = scene.FindPath("Canvas/FadePanel")->GetComponent<rt::Image>();
    }

    ~EndingManagerTest() override { scene.Clear(); }

    /// One frame; `tap` puts a finger down in it and lifts it in the next frame.
    void Frame(bool tap = false) {
        services.input.BeginFrame();
        if (_fingerDown) services.input.FingerUp(0, {270.0f, 480.0f});
        _fingerDown = tap;
        if (tap) services.input.FingerDown(0, {270.0f, 480.0f});
        services.clock.Advance(Dt);
        scene.BeginStep();
        scene.TickStep();
        scene.RemovalStep();
    }

    void Run(double seconds) {
        for (double t = 0.0; t < seconds - 1e-9; t += Dt) Frame();
    }

    /// The music and sound requests since the last call.
    std::vector<std::string> TakeRequests() {
        std::vector<std::string> requests;
        for (const auto& event : services.events.TakeAll()) {
            if (event["type"] == "music") {
                std::string request = "music " + event["op"].get<std::string>();
                if (event.contains("no")) request += " " + std::to_string(event["no"].get<int>());
                requests.push_back(request);
            } else if (event["type"] == "sound") {
                requests.push_back("sound " + event["effect"].get<std::string>());
            }
        }
        return requests;
    }

    rt::Registry registry;
    rt::Services services;
    std::unique_ptr<rt::DataLoader> loader;
    rt::Scene scene{services};
    rt::RectFrame* credits = nullptr;
    rt::Image* fade = nullptr;

private:
    bool _fingerDown = false;
};

using Requests = std::vector<std::string>;

TEST_F(EndingManagerTest, BeginFadesInPlaysTheEndingMusicAndScrollsTheCreditsFromBelow) {
    Frame();
    EXPECT_EQ(TakeRequests(), Requests{"music play 6"});
    EXPECT_FLOAT_EQ(credits->position.x, 0.0f);
    EXPECT_NEAR(credits->position.y, -114.0f + 100.0f * Dt, 1e-3f);
    EXPECT_LT(fade->color.a, 1.0f);
    Run(2.0);
    EXPECT_NEAR(credits->position.y, -114.0f + 100.0f * 2.05f, 1e-2f);
    EXPECT_NEAR(fade->color.a, 1.0f - 0.2f * 2.05f, 1e-3f);
}

TEST_F(EndingManagerTest, TapsWhileTheCreditsScrollAreIgnoredAndTheScrollStopsAtTheHeight) {
    Frame();
    TakeRequests();
    // Past the fade-in, so only the scroll holds the taps back.
    Run(6.0);
    ASSERT_LT(credits->position.y, credits->size.y);
    Frame(true);
    Frame();
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(fade->color.a, 0.0f);

    const double scrollSeconds = (credits->size.y - credits->position.y) / 100.0;
    Run(scrollSeconds + 0.2);
    const float rested = credits->position.y;
    EXPECT_GE(rested, credits->size.y);
    EXPECT_LT(rested, credits->size.y + 100.0f * Dt + 1e-3f);
    Run(1.0);
    EXPECT_EQ(credits->position.y, rested);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(scene.PendingLoad(), "");
}

TEST_F(EndingManagerTest, TapsDuringTheFadeInAreIgnoredEvenOnceTheCreditsHaveScrolled) {
    Frame();
    TakeRequests();
    // Credits shorter than their start, so the scroll is over at once.
    credits->size.y = -200.0f;
    Run(1.0);
    for (int i = 0; i < 3; ++i) {
        Frame(true);
        Run(1.0);
    }
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_GT(fade->color.a, 0.0f);
    Run(1.0);
    Frame(true);
    EXPECT_EQ(TakeRequests(), (Requests{"music fadeOut", "sound Tap"}));
}

TEST_F(EndingManagerTest, ATapAfterTheScrollFadesMusicAndScreenOutOnceAndReturnsToTheTitle) {
    Run(12.0);
    TakeRequests();
    Frame(true);
    EXPECT_EQ(TakeRequests(), (Requests{"music fadeOut", "sound Tap"}));
    Run(2.0);
    EXPECT_NEAR(fade->color.a, 0.2f * 2.0f, 0.2f * Dt + 1e-3f);
    Frame(true);
    Run(1.0);
    Frame(true);
    EXPECT_TRUE(TakeRequests().empty());
    EXPECT_EQ(scene.PendingLoad(), "");
    Run(2.5);
    EXPECT_EQ(scene.PendingLoad(), "TitleScene");
    EXPECT_EQ(fade->color.a, 1.0f);
    EXPECT_TRUE(TakeRequests().empty());
}

}  // namespace
