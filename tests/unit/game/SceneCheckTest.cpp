// A game scene that lacks what the controller needs is refused at load, saying what lacks.

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameFixture.h"
#include "game/GameRegistration.h"
#include "runtime/data/DataError.h"

namespace gametest {
namespace {

using ::testing::HasSubstr;

class SceneCheckTest : public GameFixture {};

TEST_F(SceneCheckTest, AMissingShipSkyStageOrBackgroundIsRefusedAtLoad) {
    // FAIL returns from the test body, so if the scene loads, the object count at the end is not
    // checked either.
    try {
        world.LoadScene("Broken");
        FAIL() << "the scene loaded";
    } catch (const rt::DataError& error) {
        // UnorderedElementsAre wants exactly these four messages in whatever order. One load must
        // therefore report every problem it finds instead of stopping at the first, and a fifth
        // problem fails the test too.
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
    // A refused load must leave nothing behind in the fixture's scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneCheckTest, TheGamesOwnSceneAndTheTestSceneAreAccepted) {
    EXPECT_NO_THROW(world.LoadScene("Game"));
    // The shipped scene names its sounds, so its check decodes them like the game does.
    rt::WorldSettings game;
    // The path is built by joining adjacent string literals, so STRATOBLAST_TEST_DIR has to be a
    // literal, not a variable.
    game.dataFolder = STRATOBLAST_TEST_DIR "/../data";
    game.registerGame = game::RegisterGame;
    rt::World shipped(game);
    // ADD_FAILURE does not end the test, so one run lists each problem of the shipped data.
    for (const std::string& problem : shipped.CheckData()) ADD_FAILURE() << problem;
}

TEST_F(SceneCheckTest, TheShippedDataRefusesToLeaveOutWhatTheGameFollowsWithoutLooking) {
    // Each of these once loaded and crashed the game when it reached the missing piece.
    namespace fs = std::filesystem;
    // Each row replaces the text `from` with `to` and names the problem expected from it. List
    // elements count from zero, so Stage2 is _stageTemplates/1. A field that is cut out has no
    // path of its own, so its row leaves `field` empty and the problem is looked for on the
    // enclosing "fields".
    const struct {
        const char* file;
        const char* from;
        const char* to;
        const char* field;
        const char* message;
    } cases[] = {
        {"scenes/GameScene.json", "\"Stage2\",", "null,", "_stageTemplates/1", "found null"},
        {"scenes/GameScene.json", "\"_playerLeftTemplate\": \"PlayerLeft\",", "", "",
         "missing field \"_playerLeftTemplate\""},
        {"scenes/GameScene.json", "\"SlantShot\"", "null", "_slantShotTemplate", "found null"},
        {"scenes/TitleScene.json", "\"StarTile\"", "null", "_starTemplate", "found null"},
        {"templates/Shot.json", "\"ShotExplosion\"", "null", "_shotExplosionTemplate",
         "found null"},
    };
    const fs::path root = saveDir / "data-copy";
    fs::create_directories(root);
    // The edits go to a copy, which keeps data and assets side by side as in the source tree.
    // Assets are only linked because no row changes them.
    fs::copy(STRATOBLAST_TEST_DIR "/../data", root / "data", fs::copy_options::recursive);
    fs::create_directory_symlink(STRATOBLAST_TEST_DIR "/../assets", root / "assets");
    // The first three rows edit the same file in turn, each reading what the row before it wrote,
    // so a replacement must not remove text that a later row searches for.
    for (const auto& c : cases) {
        const fs::path file = root / "data" / c.file;
        std::ifstream in(file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::size_t at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        // The temporary stream closes at the end of this statement, so the next row reads the
        // finished file.
        std::ofstream(file) << text.replace(at, std::string(c.from).size(), c.to);
    }
    // The two scenes reach every edited file between them.
    rt::World copy(WorldOver(root / "data"));
    std::vector<rt::DataProblem> problems;
    // An exception carries the problems of its own load only, so both lists are gathered before
    // the rows are compared.
    for (const char* name : {"GameScene", "TitleScene"}) {
        try {
            copy.LoadScene(name);
            ADD_FAILURE() << name << " loaded";
        } catch (const rt::DataError& error) {
            problems.insert(problems.end(), error.problems.begin(), error.problems.end());
        }
    }
    for (const auto& c : cases) {
        const std::string file = (root / "data" / c.file).string();
        const std::string field = *c.field ? std::string("fields/") + c.field : "fields";
        // File, path and message must match within one problem. Problems beyond the rows are
        // tolerated here. The path is compared by its end, as what precedes "fields" differs from
        // row to row.
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(),
                                [&](const auto& problem) {
                                    return problem.file == file && problem.path.ends_with(field) &&
                                           problem.message.find(c.message) != std::string::npos;
                                }))
            << c.file << ": " << c.from << " not refused in\n"
            << rt::DataError(problems).what();
    }
}

}  // namespace
}  // namespace gametest
