/*
 * Tests the checks the loader makes on data it has read: a Turret needs a sprite, a GunData asset
 * needs its fields and a bullet template. A test writes JSON into a scratch folder, builds a
 * LoaderKit on that folder and loads through its loader. Problems come out as rt::DataError and
 * are compared as text, file and path included, so both the place and the number of reports count.
 * A file must be on disk before the load that reads it, and a loader can be asked again after a
 * failure, because a failed load keeps nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestKit.h"
#include "runtime/scene/Scene.h"

namespace datatest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

/// A Turret template "T" satisfied by a sprite and a barrel of value 1; `sprite` leaves the
/// sprite out when false.
std::string TurretTemplate(bool sprite = true) {
    // The sprite part brings its own trailing comma, so the JSON stays valid with or without it.
    // The std::string comes first because two char pointers cannot be added.
    return std::string(R"({"object": {"name": "T", )") +
           (sprite ? R"("sprite": {"image": "ship"}, )" : "") +
           R"("behaviours": [{"type": "Turret"}], "children": [{"name": "Barrel",
               "behaviours": [{"type": "Marker", "fields": {"value": 1}}]}]}})";
}

/// A data folder with project.json (first scene "S") and an atlas holding "ship".
class LoadCheckTest : public ::testing::Test {
protected:
    // The atlas goes into the assets folder beside the data folder, not into the data folder's own
    // assets, where the tests put G.json.
    LoadCheckTest() {
        folder.Write("project.json", R"({"firstScene": "S"})");
        folder.Write(
            "../assets/atlas.json",
            R"({"image": "atlas.png", "regions": {"ship": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
        // As large as the region "ship", 8 x 8, so the region lies within its image.
        folder.WriteImage("../assets/atlas.png", 8, 8);
    }

    // Folds the path on its text alone, without asking the disk; the expected lines must match the
    // reported ones letter for letter.
    std::string FileOf(const std::string& file) const {
        return (folder.Data() / file).lexically_normal().string();
    }

    /// Every problem `load` throws, as "file: path: message".
    template <class Load>
    static std::vector<std::string> ProblemsOf(Load&& load) {
        // Catches DataError alone; another exception passes through and fails the test by itself.
        try {
            load();
        } catch (const rt::DataError& error) {
            std::vector<std::string> lines;
            for (const rt::DataProblem& problem : error.problems)
                lines.push_back(problem.ToString());
            return lines;
        }
        // Reached when `load` returned normally. ADD_FAILURE marks the test failed but goes on, so
        // the empty list can still be returned.
        ADD_FAILURE() << "loaded without a problem";
        return {};
    }

    // A fixture member outlives the kits and scenes that the test bodies build on it.
    ScratchFolder folder;
};

// Object A raises `least` to 2 and has a barrel of value 2, while the copy Left sets `least` to 1
// and keeps the template's barrel of value 1, so the two pass with different numbers.
TEST_F(LoadCheckTest, SatisfiedChecksLoadInScenesTemplatesCopiesAndAssets) {
    folder.Write("templates/T.json", TurretTemplate());
    folder.Write("templates/B.json",
                 R"({"object": {"name": "B", "behaviours": [{"type": "Marker"}]}})");
    folder.Write("assets/G.json",
                 R"({"type": "GunData", "fields": {"rate": 2, "burst": 3, "bullet": "B"}})");
    folder.Write("scenes/S.json", R"({"objects": [
        {"name": "A", "sprite": {"image": "ship"}, "behaviours": [{"type": "Turret",
         "fields": {"least": 2}}], "children": [{"name": "Barrel", "behaviours": [{"type": "Marker",
         "fields": {"value": 2}}]}]},
        {"template": "T", "name": "Left", "overrides": {"Turret": {"least": 1}}}]})");
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);

    kit.loader.LoadScene(scene, "S");
    EXPECT_EQ(BehaviourAt<Turret>(scene, "Left")->least, 1);
    const auto& gun = static_cast<const GunData&>(kit.loader.Asset("G"));
    EXPECT_EQ(gun.burst, 3);
    // Compares addresses: the asset's bullet points at the very template the loader hands out, not
    // at a copy.
    EXPECT_EQ(gun.bullet.root, &kit.loader.Template("B"));
    EXPECT_TRUE(kit.loader.CheckAll().empty());
}

TEST_F(LoadCheckTest, AFaultyTemplateIsReportedOnceInItsOwnFileNotInEachCopy) {
    // T lacks its sprite; S places it directly, under another object, and inside U.
    folder.Write("templates/T.json", TurretTemplate(false));
    folder.Write("templates/U.json",
                 R"({"object": {"name": "U", "children": [{"template": "T"}]}})");
    folder.Write("scenes/S.json", R"({"objects": [{"template": "T", "name": "Left"},
        {"name": "Base", "children": [{"template": "T", "name": "Right"}]}, {"template": "U"}]})");
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    const std::string expected =
        FileOf("templates/T.json") + ": /object/behaviours/0: Turret on \"T\": needs a sprite";

    EXPECT_THAT(ProblemsOf([&] { kit.loader.LoadScene(scene, "S"); }), ElementsAre(expected));
    // The failed load leaves no half-built objects behind in the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    // CheckAll returns its problems instead of throwing them. Run after the failed load, it still
    // gives the one line.
    std::vector<std::string> all;
    for (const rt::DataProblem& problem : kit.loader.CheckAll()) all.push_back(problem.ToString());
    EXPECT_THAT(all, ElementsAre(expected));
}

TEST_F(LoadCheckTest, AnAssetListsEachFieldItLeavesOutOnce) {
    struct Case {
        const char* asset;
        std::vector<std::string> problems;  // "path: message"
    };
    // With an empty "fields" the missing names are reported at /fields. With no "fields" at all
    // the path is empty, so the line is just file and message, while the bullet check still names
    // /fields.
    const Case cases[] = {
        {R"({"type": "GunData", "fields": {}})",
         {"/fields: missing field \"rate\"", "/fields: missing field \"burst\"",
          "/fields: missing field \"bullet\"", "/fields: needs a bullet template"}},
        {R"({"type": "GunData"})",
         {"missing field \"rate\"", "missing field \"burst\"", "missing field \"bullet\"",
          "/fields: needs a bullet template"}},
        // A field of the wrong type is there, just wrong: it is not also missing.
        {R"({"type": "GunData", "fields": {"rate": "fast", "burst": 1, "bullet": null}})",
         {"/fields/rate: expected a number, found \"fast\"", "/fields: needs a bullet template"}},
    };
    // The same file is written over in each round, so each round needs a new kit that has read
    // nothing yet.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asset);
        folder.Write("assets/G.json", c.asset);
        LoaderKit kit(folder.Data());
        std::vector<std::string> expected;
        for (const std::string& problem : c.problems) {
            expected.push_back(FileOf("assets/G.json") + ": " + problem);
        }
        // ElementsAreArray compares in order, so the order of the reports is part of what is
        // tested.
        EXPECT_THAT(ProblemsOf([&] { kit.loader.Asset("G"); }), ElementsAreArray(expected));
    }
}

TEST_F(LoadCheckTest, AFailedCheckKeepsNothingSoTheMendedDataLoads) {
    folder.Write("templates/T.json", TurretTemplate(false));
    folder.Write("templates/B.json", R"({"object": {"name": "B"}})");
    folder.Write("assets/G.json",
                 R"({"type": "GunData", "fields": {"rate": 2, "burst": 3, "bullet": "B"}})");
    LoaderKit kit(folder.Data());

    const auto templateProblems = ProblemsOf([&] { kit.loader.Template("T"); });
    EXPECT_EQ(templateProblems.size(), 1u);
    // Asking twice shows that the first failure left nothing behind that the second call would
    // hand out as loaded.
    EXPECT_EQ(ProblemsOf([&] { kit.loader.Template("T"); }), templateProblems);
    const auto assetProblems = ProblemsOf([&] { kit.loader.Asset("G"); });
    EXPECT_EQ(assetProblems.size(), 1u);
    EXPECT_EQ(ProblemsOf([&] { kit.loader.Asset("G"); }), assetProblems);

    // Neither the asset nor the bullet template it read was kept, so both are read anew.
    folder.Write("templates/T.json", TurretTemplate());
    // Differs from the first B.json by its Marker behaviour, which is what lets G pass now.
    folder.Write("templates/B.json",
                 R"({"object": {"name": "B", "behaviours": [{"type": "Marker"}]}})");
    EXPECT_NE(kit.loader.Template("T").GetBehaviour<Turret>(), nullptr);
    const auto& gun = static_cast<const GunData&>(kit.loader.Asset("G"));
    EXPECT_EQ(gun.bullet.root, &kit.loader.Template("B"));
}

}  // namespace
}  // namespace datatest
