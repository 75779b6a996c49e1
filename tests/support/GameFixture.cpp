/*
 * Wires a scene to its own registry, record store and loader, so that a test can load it, step it
 * and read what came of it. The services are filled in before the loader is built on them, and a
 * test calls Load or LoadShipped before Fields, since loading is what sets the controller pointer.
 * Frames move the clock and then the scene, while sounds are read back from the recorded event
 * queue. The chosen difficulty and stage are static and outlive a fixture, so the destructor
 * resets them.
 */
#include "GameFixture.h"

#include <stdexcept>

#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/UiSystem.h"
#include "screens/SelectManager.h"

namespace gametest {

GameFixture::GameFixture() {
    saveDir = std::filesystem::temp_directory_path() /
              ("gamecore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was cut short may have left this folder behind; it has to go before the store
    // opens on it.
    std::filesystem::remove_all(saveDir);
    records = std::make_unique<rt::RecordStore>(saveDir, &services.events);
    services.records = records.get();
    services.events.SetRecording(true);
    services.registry = &registry;
    // The ship reads the finger through the camera.
    services.camera = &camera;
    rt::RegisterUiComponents(registry);
    rt::RegisterAudioComponents(registry);
    rt::RegisterRenderComponents(registry);
    game::RegisterGame(registry);
    loader = std::make_unique<rt::DataLoader>(
        registry, services, STRATOBLAST_TEST_DIR "/unit/game/data",
        [](const std::string& name) -> std::shared_ptr<const rt::AudioClip> {
            // Music requests can be watched with clips named "Silent…"; no other clip exists.
            if (name.starts_with("Silent")) return SilentClip();
            throw std::runtime_error("no clip " + name);
        });
}

std::shared_ptr<const rt::AudioClip> GameFixture::SilentClip() {
    // Two floats for each sample frame, left and right, so twice the sample rate makes one second.
    return std::make_shared<const rt::AudioClip>(
        std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
}

GameFixture::~GameFixture() {
    // The scene goes while the store that the services point to still exists, and the folder goes
    // once the store is closed.
    scene.Clear();
    records.reset();
    std::filesystem::remove_all(saveDir);
    game::SelectManager::SetSelectedDifficulty(game::SelectManager::Difficulty::Normal);
    game::SelectManager::SetSelectedStage(1);
}

void GameFixture::Load(int difficulty, int stage) {
    LoadScene("Game", difficulty, stage);
}

void GameFixture::LoadShipped(int difficulty, int stage) {
    loader = std::make_unique<rt::DataLoader>(registry, services, STRATOBLAST_TEST_DIR "/../data",
                                              [](const std::string&) { return SilentClip(); });
    LoadScene("GameScene", difficulty, stage);
}

void GameFixture::LoadScene(const std::string& name, int difficulty, int stage) {
    // The selection is set first, so that whatever reads it during loading sees this test's
    // choice.
    game::SelectManager::SetSelectedDifficulty(
        static_cast<game::SelectManager::Difficulty>(difficulty));
    game::SelectManager::SetSelectedStage(stage);
    loader->LoadScene(scene, name);
    manager = scene.Find("GameManager")->GetBehaviour<game::GameManager>();
}

void GameFixture::Frame(double dt) {
    services.clock.Advance(dt);
    scene.BeginStep();
    scene.TickStep();
    scene.RemovalStep();
}

void GameFixture::Run(double seconds, double dt) {
    // The small margin absorbs rounding: ten steps of 0.1 add up to just under 1.0, which would
    // otherwise run an eleventh frame.
    for (double t = 0.0; t < seconds - 1e-9; t += dt) Frame(dt);
}

nlohmann::ordered_json GameFixture::Fields() const {
    nlohmann::ordered_json fields;
    rt::JsonFieldWriter writer(fields);
    manager->VisitFields(writer);
    return fields;
}

rt::SceneObject& GameFixture::Object(const std::string& path) const {
    rt::SceneObject* object = scene.FindPath(path);
    if (object == nullptr) throw std::runtime_error("no object " + path);
    return *object;
}

std::string GameFixture::Text(const std::string& path) const {
    return Object(path).GetComponent<rt::Label>()->text;
}

rt::SceneObject& GameFixture::Spawn(const std::string& templateName, rt::Vec3 localPosition) {
    rt::SceneObject& clone =
        scene.Instantiate(loader->Template(templateName), &Object("SkyManager"));
    clone.SetLocalPosition(localPosition);
    return clone;
}

std::vector<rt::SceneObject*> GameFixture::Clones(const std::string& templateName) const {
    std::vector<rt::SceneObject*> found;
    scene.ForEachObject([&](rt::SceneObject& o) {
        if (o.Name() == templateName + "(Clone)") found.push_back(&o);
    });
    return found;
}

std::vector<std::string> GameFixture::TakeSounds() {
    std::vector<std::string> sounds;
    // Events of other types are taken out of the queue here too, and are lost to the test.
    for (const auto& event : services.events.TakeAll()) {
        if (event["type"] == "sound") sounds.push_back(event["effect"]);
    }
    return sounds;
}

void GameFixture::StoreRecord(const std::string& key, int value) {
    records->SetInt(key, value);
    records->Save();
    // Drops the events queued so far, so that this setup does not show up in what the test reads
    // later.
    services.events.TakeAll();
}

}  // namespace gametest
