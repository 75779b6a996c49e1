#include "app/Application.h"
#ifdef __EMSCRIPTEN__
#include "web/WebLoop.h"
#else
#include "desktop/DesktopLoop.h"
#endif
#include "game/GameRegistration.h"
#include "player/PlayerController.h"
#include "screens/SelectManager.h"

namespace {

/// The command line's say in the game: the selection a game starts with, the autopilot and
/// the ship that takes no damage.
void ApplyLaunchOptions(const app::Options& options, rt::Services& runtime) {
    using Difficulty = game::SelectManager::Difficulty;
    if (options.difficulty) {
        const std::string& name = *options.difficulty;
        game::SelectManager::SetSelectedDifficulty(runtime, name == "easy"   ? Difficulty::Easy
                                                            : name == "hard" ? Difficulty::Hard
                                                                             : Difficulty::Normal);
    }
    if (options.stage) game::SelectManager::SetSelectedStage(runtime, *options.stage);
    game::PlayerController::Switches& switches = game::PlayerController::SwitchesOf(runtime);
    switches.autopilot = options.autopilot;
    switches.invincible = options.invincible;
}

}  // namespace

int main(int argc, char** argv) {
    const app::GameEntry game{.name = "stratoblast",
                              .title = "Stratoblast",
                              .registerBehaviours = game::RegisterGame,
                              .applyOptions = ApplyLaunchOptions,
                              .registerHitTesters = game::RegisterGameHitTesters,
                              .pausesItself = true};
    const std::vector<std::string> args(argv + 1, argv + argc);
#ifdef __EMSCRIPTEN__
    // The browser calls the frames once main has returned: the web loop keeps the run.
    return app::RunWebMain(args, game);
#else
    return app::RunMain(args, game, app::RunDesktop);
#endif
}
