#pragma once

// The game scene in miniature, loaded from tests/unit/game/data: a ship, a sky layer, the
// labels, the fade panel, the scene's audio manager and the controller with eight empty
// stages; or the game's own scene from the shipped data. A frame is the game's frame, run
// by the world at a fixed frame time on a headless 540 x 960 screen, and the record store
// lives in a fresh folder of its own. In the test data, sound clips named "Silent…" are a
// second of silence, so a test's own audio manager can be given music, and no other clip
// exists; every shipped sound is silent.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "runtime/ads/AdSettings.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/world/World.h"

namespace rt {
class AudioClip;
}

namespace gametest {

class GameFixture : public ::testing::Test {
protected:
    /// Where the scenes come from: tests/unit/game/data, or the game's own data.
    enum class Data { Test, Shipped };

    /// A world over `data` whose advert services are made from `ads` (none by default).
    explicit GameFixture(Data data = Data::Test, const rt::AdSettings& ads = {});
    ~GameFixture() override;

    /// Loads the scene under the selection (difficulty 0 Easy … 2 Hard, 1-based stage): the
    /// test data's "Game", or the shipped "GameScene".
    void Load(int difficulty = 1, int stage = 1);
    /// One frame of `dt` seconds of raw time.
    void Frame(double dt = 1.0 / 60.0);
    /// Frames until `seconds` of raw time have passed.
    void Run(double seconds, double dt = 1.0 / 60.0);

    /// The controller's fields as the state dump shows them.
    nlohmann::ordered_json Fields() const;
    rt::SceneObject& Object(const std::string& path) const;
    std::string Text(const std::string& path) const;
    /// Clones a template of the data folder into the sky layer at a local position, as a
    /// wave spawner places its enemies.
    rt::SceneObject& Spawn(const std::string& templateName, rt::Vec3 localPosition);
    /// The objects anywhere in the scene cloned from `templateName`.
    std::vector<rt::SceneObject*> Clones(const std::string& templateName) const;
    /// The "effect" of every sound event since the last call.
    std::vector<std::string> TakeSounds();

    /// Writes a record as a previous run would have left it.
    void StoreRecord(const std::string& key, int value);

    static std::shared_ptr<const rt::AudioClip> SilentClip();
    /// A world of the game over the data folder `folder`, every clip silent: for data that
    /// is only loaded, never played.
    static rt::WorldSettings WorldOver(const std::filesystem::path& folder);
    void LoadScene(const std::string& name, int difficulty, int stage);

    std::filesystem::path saveDir;
    Data data;
    rt::World world;
    rt::Services& services = world.Runtime();
    rt::Scene& scene = world.CurrentScene();
    const rt::Camera& camera = *services.camera;
    rt::RecordStore* records = nullptr;
    game::GameManager* manager = nullptr;
};

}  // namespace gametest
