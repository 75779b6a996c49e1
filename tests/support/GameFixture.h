#pragma once

// The game scene in miniature, loaded from tests/unit/game/data: a ship, a sky layer, the
// labels, the fade panel, the scene's audio manager and the controller with eight empty
// stages. Frames run the scene's Begin, Tick and removal steps at a fixed frame time, and
// the record store lives in a fresh folder of its own. Sound clips named "Silent…" are a
// second of silence, so a test's own audio manager can be given music; no other clip exists.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "runtime/data/DataLoader.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"

namespace rt {
class AudioClip;
}

namespace gametest {

class GameFixture : public ::testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    /// Loads the scene under the selection (difficulty 0 Easy … 2 Hard, 1-based stage).
    void Load(int difficulty = 1, int stage = 1);
    /// Loads the game's own scene from the shipped data, every sound in it silent.
    void LoadShipped(int difficulty = 1, int stage = 1);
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
    void LoadScene(const std::string& name, int difficulty, int stage);

    std::filesystem::path saveDir;
    rt::Registry registry;
    rt::Services services;
    rt::Camera camera;
    std::unique_ptr<rt::RecordStore> records;
    std::unique_ptr<rt::DataLoader> loader;
    rt::Scene scene{services};
    game::GameManager* manager = nullptr;
};

}  // namespace gametest
