/*
 * Steps a game world by sixtieths of a second and hands back what its renderer drew, through a
 * device that stores the batch in place of drawing it. State selects the stage and the switches
 * before it opens and launches the world. NextFrame then steps, renders into the keeper and
 * returns the keeper's batch by reference, so the next call overwrites what an earlier one
 * returned.
 */
#include "PlayedGame.h"

#include <unistd.h>

#include <filesystem>

#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/store/RecordStore.h"
#include "runtime/world/World.h"
#include "runtime/world/WorldRenderer.h"
#include "screens/SelectManager.h"

namespace played {
namespace {

constexpr double FrameTime = 1.0 / 60.0;

/// A render device that only keeps the batch it is given.
class BatchKeeper final : public rt::RenderDevice {
public:
    void SetTargetSize(int width, int height) override {
        size = {static_cast<float>(width), static_cast<float>(height)};
    }
    rt::Vec2 TargetSize() const override { return size; }
    void Draw(const rt::SpriteBatch& drawn, rt::Color) override { batch = drawn; }
    void Present() override {}
    void SavePng(const std::filesystem::path&) override {}

    rt::Vec2 size;
    rt::SpriteBatch batch;
};

// The process id keeps test processes that run side by side apart, and the counter keeps games
// within one process apart: the first path ends in "-0", the next in "-1". Only the path is made
// here, not the folder.
std::filesystem::path FreshSaveFolder() {
    static int count = 0;
    return std::filesystem::temp_directory_path() /
           ("stratoblast-played-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

}  // namespace

struct PlayedGame::State {
    State(const std::string& scene, int stage)
        : save(FreshSaveFolder()),
          world(game::GameWorldSettings(STRATOBLAST_SOURCE_DATA)),
          renderer(keeper) {
        rt::Services& services = world.Runtime();
        game::SelectManager::SetSelectedStage(services, stage);
        game::PlayerController::Switches& switches = game::PlayerController::SwitchesOf(services);
        switches.autopilot = true;
        switches.invincible = true;
        world.Open({save, 11, {}});
        world.Launch(scene);
        // Set directly rather than by a draw, so that Target() has the size before the first
        // frame.
        keeper.size = world.RenderSize();
    }
    ~State() {
        // The folder goes before the world: its records' commits must have ended.
        world.Runtime().records->Flush();
        std::filesystem::remove_all(save);
    }

    std::filesystem::path save;
    rt::World world;
    // Must stay declared before the renderer, which is constructed with a reference to it.
    BatchKeeper keeper;
    rt::WorldRenderer renderer;
};

PlayedGame::PlayedGame(const std::string& scene, int stage)
    : _state(std::make_unique<State>(scene, stage)) {}

PlayedGame::~PlayedGame() = default;

const rt::SpriteBatch& PlayedGame::NextFrame() {
    _state->world.Step(FrameTime);
    ++_frame;
    _state->renderer.Render(_state->world);
    return _state->keeper.batch;
}

rt::Vec2 PlayedGame::Target() const {
    return _state->keeper.size;
}

const rt::SpriteAtlas& PlayedGame::Atlas() const {
    return _state->world.Atlas();
}

}  // namespace played
