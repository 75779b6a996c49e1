// A game scene that lacks what the controller needs is refused at load, saying what lacks.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "game/GameRegistration.h"
#include "runtime/data/DataError.h"

namespace gametest {
namespace {

using ::testing::HasSubstr;

class SceneCheckTest : public GameFixture {};

TEST_F(SceneCheckTest, AMissingShipSkyStageOrBackgroundIsRefusedAtLoad) {
    try {
        world.LoadScene("Broken");
        FAIL() << "the scene loaded";
    } catch (const rt::DataError& error) {
        std::vector<std::string> messages;
        for (const rt::DataProblem& problem : error.problems) messages.push_back(problem.message);
        EXPECT_THAT(messages,
                    ::testing::UnorderedElementsAre(
                        HasSubstr("no top-level object named \"Player\""),
                        HasSubstr("no top-level object named \"SkyManager\""),
                        HasSubstr("_stageTemplates holds 7 templates; it needs at least 8"),
                        HasSubstr("_backTemplates holds 1 templates; it needs at least 2")));
        EXPECT_THAT(error.what(), HasSubstr("Broken.json"));
    }
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneCheckTest, TheGamesOwnSceneAndTheTestSceneAreAccepted) {
    EXPECT_NO_THROW(world.LoadScene("Game"));
    // The shipped scene names its sounds, so its check decodes them like the game does.
    rt::WorldSettings game;
    game.dataFolder = STRATOBLAST_TEST_DIR "/../data";
    game.registerGame = game::RegisterGame;
    rt::World shipped(game);
    for (const std::string& problem : shipped.CheckData()) ADD_FAILURE() << problem;
}

}  // namespace
}  // namespace gametest
