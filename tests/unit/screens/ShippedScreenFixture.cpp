#include "ShippedScreenFixture.h"

#include <nlohmann/json.hpp>

namespace screenstest {

ShippedScreenFixture::ShippedScreenFixture()
    : saveDir(std::filesystem::temp_directory_path() /
              (std::string("stratoblast-") +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
      loader(registry, services, STRATOBLAST_TEST_DIR "/../data", [](const std::string&) {
          return std::make_shared<const rt::AudioClip>(
              std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
      }) {
    std::filesystem::remove_all(saveDir);
    records = std::make_unique<rt::RecordStore>(saveDir);
    services.records = records.get();
    services.events.SetRecording(true);
    services.registry = &registry;
    services.mixer = &mixer;
    services.platform = &platform;
    rt::RegisterUiComponents(registry);
    rt::RegisterAudioComponents(registry);
    rt::RegisterRenderComponents(registry);
    game::RegisterGame(registry);
    game::RegisterGameHitTesters(ui.HitTesters());
}

ShippedScreenFixture::~ShippedScreenFixture() {
    scene.Clear();
    records.reset();
    std::filesystem::remove_all(saveDir);
}

void ShippedScreenFixture::Load(const std::string& name) {
    loader.LoadScene(scene, name);
    services.events.TakeAll();
}

void ShippedScreenFixture::Frame(double dt) {
    services.clock.Advance(dt);
    ui.Layout(scene, Screen);
    ui.HandlePointer(scene, services.input, Screen);
    scene.BeginStep();
    scene.TickStep();
    scene.RemovalStep();
    services.input.BeginFrame();
}

void ShippedScreenFixture::Run(double seconds) {
    for (double t = 0.0; t < seconds; t += 1.0 / 60.0) Frame();
}

void ShippedScreenFixture::Tap(rt::Vec2 pixel) {
    services.input.FingerDown(0, pixel);
    Frame();
    services.input.FingerUp(0, pixel);
    Frame();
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
            if (e.contains("no")) line += " " + std::to_string(e["no"].get<int>());
            lines.push_back(line);
        } else if (type == "url") {
            lines.push_back("url " + e["url"].get<std::string>());
        }
    }
    return lines;
}

}  // namespace screenstest
