#include "app/Application.h"
#include "game/GameRegistration.h"

int main(int argc, char** argv) {
    const app::GameEntry game{game::RegisterGame, {}, game::RegisterGameHitTesters};
    return app::RunMain(std::vector<std::string>(argv + 1, argv + argc), game);
}
