#include "app/Application.h"
#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "screens/SelectManager.h"

namespace {

/// The command line's say in the game: the selection a game starts with, the autopilot and
/// the ship that takes no damage.
void ApplyLaunchOptions(const app::Options& options) {
    using Difficulty = game::SelectManager::Difficulty;
    if (options.difficulty) {
        const std::string& name = *options.difficulty;
        game::SelectManager::SetSelectedDifficulty(name == "easy"   ? Difficulty::Easy
                                                   : name == "hard" ? Difficulty::Hard
                                                                    : Difficulty::Normal);
    }
    if (options.stage) game::SelectManager::SetSelectedStage(*options.stage);
    game::PlayerController::Autopilot = options.autopilot;
    game::PlayerController::Invincible = options.invincible;
}

}  // namespace

int main(int argc, char** argv) {
    const app::GameEntry game{game::RegisterGame, ApplyLaunchOptions, game::RegisterGameHitTesters};
    return app::RunMain(std::vector<std::string>(argv + 1, argv + argc), game);
}
