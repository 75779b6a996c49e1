/*
 * Builds a complete world over the shipped data for each test and offers the steps the screen
 * tests are written in. Loading, frames and taps all go through the world, whose services record
 * events; TakeEvents turns that record into short text lines. The record is emptied whenever it is
 * read, and loading a scene empties it too.
 */
#include "ShippedScreenFixture.h"

#include <nlohmann/json.hpp>

#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/data/JsonFieldWriter.h"
#include "screens/AudioManager.h"

namespace screenstest {
namespace {

std::filesystem::path FreshSaveDir() {
    // Valid only while a test is running, which holds here because the fixture is constructed as
    // part of its test.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        (std::string("stratoblast-") + test->test_suite_name() + "-" + test->name());
    // Clears what an interrupted earlier run may have left, so records start empty.
    std::filesystem::remove_all(dir);
    return dir;
}

rt::WorldSettings ShippedGame() {
    return {STRATOBLAST_TEST_DIR "/../data", game::RegisterGame, game::RegisterGameHitTesters,
            [](const std::string&) {
                return std::make_shared<const rt::AudioClip>(
                    std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
            }};
}

}  // namespace

ShippedScreenFixture::ShippedScreenFixture(const rt::AdSettings& ads)
    : saveDir(FreshSaveDir()), world(ShippedGame()) {
    world.Open({saveDir, 0, ads});
    services.events.SetRecording(true);
}

ShippedScreenFixture::~ShippedScreenFixture() {
    // Runs before the members are destroyed, so the scene's objects go while the world and its
    // services still exist.
    scene.Clear();
    std::filesystem::remove_all(saveDir);
}

void ShippedScreenFixture::Load(const std::string& name) {
    world.LoadScene(name);
    services.events.TakeAll();
}

void ShippedScreenFixture::Frame(double dt) {
    world.Step(dt);
}

void ShippedScreenFixture::Run(double seconds) {
    // A started step is run in full: Run(0.11) gives seven frames, as the sixth ends at 0.1.
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) Frame();
}

void ShippedScreenFixture::Tap(rt::Vec2 pixel) {
    // Press and release need a frame each, so a tap advances the game by two frames.
    services.input.FingerDown(0, pixel);
    Frame();
    services.input.FingerUp(0, pixel);
    Frame();
}

std::string ShippedScreenFixture::MusicAtSceneChange(double seconds) {
    const std::string before = scene.Name();
    std::string music;
    for (double t = 0.0; t < seconds && scene.Name() == before; t += 1.0 / 60.0) {
        // Read before the frame, because that frame may replace the scene. If none comes in time,
        // the last state read is returned.
        music = rt::WriteFields(*game::AudioManager::Instance(services))["_status"];
        Frame();
    }
    return music;
}

ShippedScreenFixture::Lines ShippedScreenFixture::TakeEvents() {
    Lines lines;
    for (const nlohmann::ordered_json& e : services.events.TakeAll()) {
        const std::string type = e["type"];
        if (type == "banner") {
            std::string line = "banner " + e["op"].get<std::string>();
            if (e.contains("position")) line += " " + e["position"].get<std::string>();
            lines.push_back(line);
        } else if (type == "sound") {
            lines.push_back("sound " + e["effect"].get<std::string>());
        } else if (type == "music") {
            std::string line = "music " + e["op"].get<std::string>();
            // The track number is optional: a start reads "music play 0", a fade just "music
            // fadeOut".
            if (e.contains("no")) line += " " + std::to_string(e["no"].get<int>());
            lines.push_back(line);
        } else if (type == "url") {
            lines.push_back("url " + e["url"].get<std::string>());
        } else if (type == "scene") {
            lines.push_back("scene " + e["name"].get<std::string>());
        }
    }
    return lines;
}

}  // namespace screenstest
