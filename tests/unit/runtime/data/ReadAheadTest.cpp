// Templates read ahead on another thread: later loads take them, and what could not be read
// there is reported by the load that asks for it, as if nothing had read ahead.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "DataTestKit.h"
#include "runtime/scene/Scene.h"

namespace datatest {
namespace {

// Returns the problems themselves, so that two loads can be compared with ==. An empty list means
// that `load` threw no DataError.
std::vector<rt::DataProblem> ProblemsOf(const std::function<void()>& load) {
    try {
        load();
    } catch (const rt::DataError& error) {
        return error.problems;
    }
    return {};
}

// First uses Early alone; Next uses Early and Late, and Late holds Early as a child. Bad gives
// text for a count, so a load of Broken fails.
class ReadAheadTest : public ::testing::Test {
protected:
    ReadAheadTest() {
        folder.Write("project.json", R"({"firstScene": "First"})");
        folder.Write("scenes/First.json", R"({"objects": [{"template": "Early"}]})");
        folder.Write("scenes/Next.json",
                     R"({"objects": [{"template": "Early"}, {"template": "Late"}]})");
        folder.Write("scenes/Broken.json", R"({"objects": [{"template": "Bad"}]})");
        folder.Write("templates/Early.json", R"({"object": {"name": "Early"}})");
        folder.Write("templates/Late.json",
                     R"({"object": {"name": "Late", "children": [{"template": "Early"}],
                         "behaviours": [{"type": "Probe", "fields": {"sound": "zap"}}]}})");
        folder.Write("templates/Bad.json",
                     R"({"object": {"name": "Bad",
                         "behaviours": [{"type": "Probe", "fields": {"count": "many"}}]}})");
    }

    ScratchFolder folder;
};

TEST_F(ReadAheadTest, LaterLoadsTakeTheTemplatesReadAhead) {
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    kit.loader.LoadScene(scene, "First");
    // Taken before reading ahead, to tell later which templates the loader already had and which
    // came from ahead.
    const rt::Scene& own = kit.loader.Template("Early").OwnerScene();
    kit.loader.ReadTemplatesAhead();

    kit.loader.LoadScene(scene, "Next");
    ASSERT_NE(scene.FindPath("Late/Early"), nullptr);
    // Late was read ahead and so belongs to another scene, while Early, loaded with First, is not
    // replaced by a second reading.
    EXPECT_NE(&kit.loader.Template("Late").OwnerScene(), &own);
    EXPECT_EQ(&kit.loader.Template("Early").OwnerScene(), &own);
    EXPECT_NE(BehaviourAt<Probe>(scene, "Late")->sound.clip, nullptr);
}

// A kit that reads nothing ahead gives the expected problems, so the two ways are compared with
// each other and not with fixed text.
TEST_F(ReadAheadTest, WhatFailedAheadIsReportedByTheLoadThatAsks) {
    LoaderKit plain(folder.Data());
    rt::Scene plainScene(plain.services);
    const std::vector<rt::DataProblem> expected =
        ProblemsOf([&] { plain.loader.LoadScene(plainScene, "Broken"); });
    // Without this, two empty lists would match and prove nothing.
    ASSERT_FALSE(expected.empty());

    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    kit.loader.LoadScene(scene, "First");
    kit.loader.ReadTemplatesAhead();
    EXPECT_EQ(ProblemsOf([&] { kit.loader.LoadScene(scene, "Broken"); }), expected);
    // A failed load keeps nothing, the templates it took from ahead included.
    EXPECT_EQ(ProblemsOf([&] { kit.loader.LoadScene(scene, "Broken"); }), expected);
    // Two failed loads do not spoil the templates that Next needs.
    EXPECT_TRUE(ProblemsOf([&] { kit.loader.LoadScene(scene, "Next"); }).empty());
}

}  // namespace
}  // namespace datatest
