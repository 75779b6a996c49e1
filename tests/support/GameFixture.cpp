/*
 * Drives a game world one fixed step at a time so that tests can load a scene, advance it and look
 * at the result. The constructor opens the world on an emptied save folder and turns event
 * recording on; a scene must then be loaded before the helpers that read the controller or look up
 * objects can work. Sounds come back out through the recorded events, which reading them uses up.
 */
#include "GameFixture.h"

#include <stdexcept>

#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/ui/Label.h"
#include "screens/SelectManager.h"

namespace gametest {
namespace {

// The name joins the seed and the running test's name, so a folder left by an earlier run with the
// same pair is removed first. GoogleTest has a current test only while one is running, so this
// can't be called outside one.
std::filesystem::path FreshSaveDir() {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("gamecore-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    return dir;
}

std::shared_ptr<const rt::AudioClip> Silence() {
    // Two floats make one stereo frame, so 2 * SampleRate of them last one second.
    return std::make_shared<const rt::AudioClip>(
        std::vector<float>(2 * rt::AudioClip::SampleRate, 0.0f));
}

rt::WorldSettings SettingsFor(bool shipped) {
    rt::WorldSettings settings = game::GameWorldSettings(
        shipped ? STRATOBLAST_TEST_DIR "/../data" : STRATOBLAST_TEST_DIR "/unit/game/data");
    // Captures by value because the loader is called after this function has returned.
    settings.clips = [shipped](const std::string& name) -> std::shared_ptr<const rt::AudioClip> {
        // Music requests can be watched with clips named "Silent…"; no other clip exists.
        if (shipped || name.starts_with("Silent")) return Silence();
        throw std::runtime_error("no clip " + name);
    };
    return settings;
}

}  // namespace

GameFixture::GameFixture(Data data, const rt::AdSettings& ads)
    : saveDir(FreshSaveDir()), data(data), world(SettingsFor(data == Data::Shipped)) {
    world.Open({saveDir, 0, ads});
    // Null until here: the store is fetched once the world has been opened on the save folder.
    records = services.records;
    services.events.SetRecording(true);
}

std::shared_ptr<const rt::AudioClip> GameFixture::SilentClip() {
    return Silence();
}

rt::WorldSettings GameFixture::WorldOver(const std::filesystem::path& folder) {
    return {folder, game::RegisterGame, {}, [](const std::string&) { return Silence(); }};
}

GameFixture::~GameFixture() {
    scene.Clear();
    // The folder goes before the world: its records' commits must have ended.
    records->Flush();
    std::filesystem::remove_all(saveDir);
}

void GameFixture::Load(int difficulty, int stage) {
    LoadScene(data == Data::Shipped ? "GameScene" : "Game", difficulty, stage);
}

void GameFixture::LoadScene(const std::string& name, int difficulty, int stage) {
    game::SelectManager::SetSelectedDifficulty(
        services, static_cast<game::SelectManager::Difficulty>(difficulty));
    game::SelectManager::SetSelectedStage(services, stage);
    world.LoadScene(name);
    // Looked up again on every load, as a pointer from an earlier scene would not belong to this
    // one.
    manager = scene.Find("GameManager")->GetBehaviour<game::GameManager>();
}

void GameFixture::Frame(double dt) {
    world.Step(dt);
}

void GameFixture::Run(double seconds, double dt) {
    // The slack absorbs rounding in the summed time: ten steps of 0.1 add up to just under 1.0,
    // which would otherwise run an eleventh frame.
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
    rt::SceneObject& clone = scene.Instantiate(world.Template(templateName), &Object("SkyManager"));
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
    // Takes every pending event, so those that aren't sounds are dropped here.
    for (const auto& event : services.events.TakeAll()) {
        if (event["type"] == "sound") sounds.push_back(event["effect"]);
    }
    return sounds;
}

void GameFixture::StoreRecord(const std::string& key, int value) {
    records->SetInt(key, value);
    records->Save();
    // Drops all pending events, so the test doesn't see any that this write raised.
    services.events.TakeAll();
}

}  // namespace gametest
