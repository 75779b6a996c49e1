#include "PlayedGame.h"

#include <unistd.h>

#include <filesystem>

#include "app/FrameRenderer.h"
#include "app/Session.h"
#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/render/RenderDevice.h"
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

std::filesystem::path FreshSaveFolder() {
    static int count = 0;
    return std::filesystem::temp_directory_path() /
           ("stratoblast-played-" + std::to_string(::getpid()) + "-" + std::to_string(count++));
}

app::Options OptionsFor(const std::string& scene, const std::filesystem::path& save) {
    app::Options options;
    options.headless = true;
    options.scene = scene;
    options.seed = 11;
    options.dataFolder = STRATOBLAST_SOURCE_DATA;
    options.saveFolder = save;
    return options;
}

}  // namespace

struct PlayedGame::State {
    State(const std::string& scene, int stage)
        : save(FreshSaveFolder()),
          options(OptionsFor(scene, save)),
          session(options, {game::RegisterGame, nullptr, game::RegisterGameHitTesters}),
          platform(session.Runtime().events, {540.0f, 960.0f}),
          renderer(keeper) {
        game::SelectManager::SetSelectedDifficulty(game::SelectManager::Difficulty::Normal);
        game::SelectManager::SetSelectedStage(stage);
        game::PlayerController::Autopilot = true;
        game::PlayerController::Invincible = true;
        session.Start(platform);
        keeper.size = session.RenderSize();
    }
    ~State() { std::filesystem::remove_all(save); }

    std::filesystem::path save;
    app::Options options;
    app::Session session;
    rt::HeadlessPlatform platform;
    BatchKeeper keeper;
    app::FrameRenderer renderer;
};

PlayedGame::PlayedGame(const std::string& scene, int stage)
    : _state(std::make_unique<State>(scene, stage)) {}

PlayedGame::~PlayedGame() = default;

const rt::SpriteBatch& PlayedGame::NextFrame() {
    app::Session& session = _state->session;
    session.Runtime().input.BeginFrame();
    session.AdvanceClock(FrameTime);
    session.FinishFrame(_frame++);
    session.UpdateAds(static_cast<float>(FrameTime));
    _state->renderer.Render(session);
    return _state->keeper.batch;
}

rt::Vec2 PlayedGame::Target() const {
    return _state->keeper.size;
}

const rt::SpriteAtlas& PlayedGame::Atlas() const {
    return _state->session.Atlas();
}

}  // namespace played
