// The player's options: read from the record store with their defaults, a damaged record
// falling back to its default, each change kept and flushed, full screen following the
// platform whoever changes it, the volumes on the mixer's groups; and the shipped options
// panel worked by taps and keys from the title.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ShippedScreenFixture.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/Mixer.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UiSystem.h"
#include "screens/OptionsManager.h"

namespace screenstest {
namespace {

namespace fs = std::filesystem;
using game::OptionsManager;

class OptionsManagerTest : public ::testing::Test {
protected:
    OptionsManagerTest() {
        fs::remove_all(_folder);
        services.mixer = &mixer;
        services.platform = &platform;
    }
    ~OptionsManagerTest() override {
        services.instances.Clear();
        records.reset();
        fs::remove_all(_folder);
    }

    /// The store as a previous run left it, opened for a new world.
    void OpenStore(const std::vector<std::pair<const char*, int>>& stored = {}) {
        records = std::make_unique<rt::RecordStore>(_folder);
        for (const auto& [key, value] : stored) records->SetInt(key, value);
        records->Save();
        services.records = records.get();
    }
    OptionsManager& Options() { return OptionsManager::Instance(services); }
    std::optional<int> Saved(const char* key) const {
        const auto found = records->Saved().find(key);
        if (found == records->Saved().end()) return std::nullopt;
        return found->second;
    }

    const fs::path _folder = fs::temp_directory_path() / ("options-" + std::to_string(getpid()));
    rt::Services services;
    rt::Mixer mixer;
    rt::HeadlessPlatform platform{services.events, {540.0f, 960.0f}};
    std::unique_ptr<rt::RecordStore> records;
};

TEST_F(OptionsManagerTest, AnEmptyStoreGivesTheDefaultsAndKeepsNothingForThem) {
    OpenStore();
    OptionsManager& options = Options();
    options.Apply();
    EXPECT_EQ(options.MusicVolume(), 10);
    EXPECT_EQ(options.EffectsVolume(), 10);
    EXPECT_FALSE(options.Fullscreen());
    EXPECT_FALSE(options.ShowFps());
    EXPECT_TRUE(options.AutoFire());
    EXPECT_FALSE(platform.FullScreen());
    EXPECT_TRUE(records->Saved().empty());
}

TEST_F(OptionsManagerTest, StoredOptionsAreReadAndDamagedOnesTakeTheirDefaults) {
    OpenStore({{"MusicVolume", 4},
               {"EffectsVolume", 11},
               {"Fullscreen", 1},
               {"ShowFps", 2},
               {"AutoFire", 0}});
    OptionsManager& options = Options();
    EXPECT_EQ(options.MusicVolume(), 4);
    EXPECT_EQ(options.EffectsVolume(), 10);
    EXPECT_TRUE(options.Fullscreen());
    EXPECT_FALSE(options.ShowFps());
    EXPECT_FALSE(options.AutoFire());
    // Full screen is put into effect at start, and that is no change to keep.
    options.Apply();
    EXPECT_TRUE(platform.FullScreen());
    EXPECT_EQ(Saved("ShowFps"), 2);

    services.instances.Clear();
    OpenStore({{"MusicVolume", -1}, {"AutoFire", -5}});
    EXPECT_EQ(Options().MusicVolume(), 10);
    EXPECT_TRUE(Options().AutoFire());
}

TEST_F(OptionsManagerTest, EachChangeIsKeptAndTheMuteKeyComesBackToTheVolumeBefore) {
    OpenStore();
    OptionsManager& options = Options();
    options.SetMusicVolume(3);
    options.SetEffectsVolume(-2);
    options.SetShowFps(true);
    options.SetAutoFire(false);
    EXPECT_EQ(Saved("MusicVolume"), 3);
    EXPECT_EQ(Saved("EffectsVolume"), 0);
    EXPECT_EQ(Saved("ShowFps"), 1);
    EXPECT_EQ(Saved("AutoFire"), 0);
    options.ToggleMusicMute();
    EXPECT_EQ(Saved("MusicVolume"), 0);
    options.ToggleMusicMute();
    EXPECT_EQ(Saved("MusicVolume"), 3);

    // Silent as the world begins, the mute key brings the music back in full.
    services.instances.Clear();
    OpenStore({{"MusicVolume", 0}});
    Options().ToggleMusicMute();
    EXPECT_EQ(Options().MusicVolume(), 10);
}

TEST_F(OptionsManagerTest, FullScreenIsKeptWhoeverChangesIt) {
    OpenStore();
    Options().SetFullscreen(true);
    EXPECT_TRUE(platform.FullScreen());
    EXPECT_EQ(Saved("Fullscreen"), 1);
    // The player's own key on the desktop goes through the platform.
    platform.SetFullScreen(false);
    EXPECT_FALSE(Options().Fullscreen());
    EXPECT_EQ(Saved("Fullscreen"), 0);
}

TEST_F(OptionsManagerTest, TheVolumesScaleTheMusicAndTheEffectsApart) {
    OpenStore({{"MusicVolume", 5}, {"EffectsVolume", 2}});
    Options().Apply();
    const auto clip = std::make_shared<const rt::AudioClip>(std::vector<float>(200, 0.5f));
    mixer.Start(mixer.NewVoice(), clip, 0, 1.0f, true, rt::MixGroup::Music);
    float out[2] = {};
    mixer.Mix(out, 1);
    EXPECT_NEAR(out[0], 0.25f, 1e-4f);
    mixer.PlayOneShot(clip, 1.0f, 0, rt::MixGroup::Effects);
    mixer.Mix(out, 1);
    EXPECT_NEAR(out[0], 0.25f + 0.1f, 1e-4f);
}

// The options panel over the shipped title.
class OptionsPanelTest : public ShippedScreenFixture {
protected:
    OptionsPanelTest() { Load("TitleScene"); }

    rt::SceneObject& Object(const std::string& path) const { return *scene.FindPath(path); }
    std::string Text(const std::string& path) const {
        return Object(path).GetComponent<rt::Label>()->text;
    }
    bool PanelShown() const { return Object("Canvas/OptionsPanel").ActiveSelf(); }
    void Keys(const char* key) {
        services.input.KeyDown(key);
        services.input.KeyUp(key);
        Frame();
    }
    OptionsManager& Options() { return OptionsManager::Instance(services); }
};

TEST_F(OptionsPanelTest, TapsChangeTheOptionsAndBackCloses) {
    Run(1.2);
    ASSERT_FALSE(PanelShown());
    Tap({270.0f, 698.0f});  // OPTIONS, under START
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(Text("Canvas/OptionsPanel/Music/Value"), "10");
    EXPECT_TRUE(Object("Canvas/OptionsPanel/Fullscreen").ActiveSelf());
    EXPECT_EQ(Text("Canvas/OptionsPanel/AutoFire/Toggle/Text"), "ON");

    Tap({312.0f, 310.0f});  // the music's minus
    Tap({312.0f, 310.0f});
    Tap({379.0f, 630.0f});  // auto-fire
    EXPECT_EQ(Options().MusicVolume(), 8);
    EXPECT_FALSE(Options().AutoFire());
    EXPECT_EQ(Text("Canvas/OptionsPanel/Music/Value"), "8");
    EXPECT_EQ(Text("Canvas/OptionsPanel/AutoFire/Toggle/Text"), "OFF");
    EXPECT_EQ(services.records->Saved().at("MusicVolume"), 8);

    // The mute key, on the title too, shows on the panel.
    Keys("M");
    EXPECT_EQ(Text("Canvas/OptionsPanel/Music/Value"), "0");
    Keys("Escape");
    EXPECT_FALSE(PanelShown());
}

TEST_F(OptionsPanelTest, KeysWorkThePanelAndTheFocusReturnsToTheOptionsButton) {
    Run(1.2);
    Keys("Down");
    Keys("Down");
    ASSERT_EQ(world.Ui().FocusedButton(), &Object("Canvas/OptionsButton"));
    Keys("Return");
    ASSERT_TRUE(PanelShown());
    Frame();
    EXPECT_EQ(world.Ui().FocusedButton(), &Object("Canvas/OptionsPanel/Music/Minus"));
    Keys("Down");
    Keys("Right");
    Keys("Return");  // the effects' plus: already full
    Keys("Left");
    Keys("Return");
    EXPECT_EQ(Options().EffectsVolume(), 9);
    Keys("Escape");
    Frame();
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(world.Ui().FocusedButton(), &Object("Canvas/OptionsButton"));
}

}  // namespace
}  // namespace screenstest
