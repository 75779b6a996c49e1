// Enemy data that could not play is refused at load, naming the file and the place in it.

#include <gmock/gmock.h>

#include <functional>

#include "GameFixture.h"
#include "runtime/data/DataError.h"

namespace gametest {
namespace {

using ::testing::HasSubstr;

// Runs a table of faulty templates and assets through one world built over the baddata directory,
// and checks the single problem carried by the rt::DataError each load must throw.
class EnemyBadDataTest : public GameFixture {};

TEST_F(EnemyBadDataTest, EachFaultIsNamedWithItsFileAndPointer) {
    rt::World bad{WorldOver(STRATOBLAST_TEST_DIR "/unit/enemies/baddata")};
    struct Case {
        const char* name;
        // Held as a callable so that the load runs inside the try below; an exception thrown while
        // the table is built would end the test.
        std::function<void()> load;
        const char* file;
        // Compared whole, while file and message need only contain their text; the 0 in
        // "/object/behaviours/0" is the first entry.
        const char* pointer;
        const char* message;
    };
    const Case cases[] = {
        {"an enemy without its gun child", [&] { bad.Template("GunlessEnemy"); },
         "GunlessEnemy.json", "/object/behaviours/0", "child \"BulletCannon\""},
        {"enemy data without a score", [&] { bad.Asset("HalfEnemyData"); }, "HalfEnemyData.json",
         "/fields", "missing field \"_score\""},
        {"gun data without a hit rate", [&] { bad.Asset("HalfGun"); }, "HalfGun.json", "/fields",
         "missing field \"_hitRate\""},
        {"a turret without a sprite", [&] { bad.Template("BareTurret"); }, "BareTurret.json",
         "/object/behaviours/0", "needs a sprite"},
        {"a spawner with nothing to spawn", [&] { bad.Template("EmptySpawner"); },
         "EmptySpawner.json", "/object/behaviours/0", "names no airborne enemy"},
        {"a bullet without its behaviour", [&] { bad.Asset("GunOfBareBullets"); },
         "GunOfBareBullets.json", "/fields", "carries no BulletController"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.load();
            // Reached only when nothing was thrown; it is non-fatal, so the later cases still run.
            ADD_FAILURE() << "loaded";
        } catch (const rt::DataError& error) {
            // Fatal because problems[0] is read next and an empty list has no such element; a
            // failure here also skips the remaining cases.
            ASSERT_EQ(error.problems.size(), 1u) << error.what();
            const rt::DataProblem& problem = error.problems[0];
            EXPECT_THAT(problem.file, HasSubstr(c.file));
            EXPECT_EQ(problem.path, c.pointer);
            EXPECT_THAT(problem.message, HasSubstr(c.message));
        }
    }
}

}  // namespace
}  // namespace gametest
