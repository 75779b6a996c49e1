// A game scene that lacks what the controller needs is refused at load, saying what lacks.

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "runtime/audio/ClipLibrary.h"
#include "runtime/data/DataError.h"

namespace gametest {
namespace {

using ::testing::HasSubstr;

class SceneCheckTest : public GameFixture {};

TEST_F(SceneCheckTest, AMissingShipSkyStageOrBackgroundIsRefusedAtLoad) {
    try {
        loader->LoadScene(scene, "Broken");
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
    EXPECT_NO_THROW(loader->LoadScene(scene, "Game"));
    // The shipped scene names its sounds, so its check decodes them like the game does.
    rt::ClipLibrary clips(STRATOBLAST_TEST_DIR "/../assets/sounds");
    rt::DataLoader shipped(registry, services, STRATOBLAST_TEST_DIR "/../data",
                           [&clips](const std::string& name) { return clips.Load(name); });
    const std::vector<rt::DataProblem> problems = shipped.CheckAll();
    for (const rt::DataProblem& problem : problems) ADD_FAILURE() << problem.ToString();
}

}  // namespace
}  // namespace gametest
