/*
 * Loads JSON fixture folders through a DataLoader and checks what comes out: settings, scene
 * objects, cloned templates and lists of problems. Good data is read back object by object, with
 * references compared by address, while broken data goes through CheckAll and is matched by
 * ExpectProblems. The shared InitLog() shows which behaviours ran Init and in what order. Building
 * a LoaderKit empties that log, so its entries belong to the current test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestKit.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Button.h"

namespace datatest {
namespace {

using ::testing::ElementsAre;

const std::filesystem::path Fixtures =
    std::filesystem::path(STRATOBLAST_TEST_DIR) / "unit/runtime/data/fixtures";

// GoogleTest builds a new fixture object for each test, so loaded data is not carried from one
// test to the next. A scene made inside a test is destroyed before the kit whose services it was
// built with.
class GoodDataTest : public ::testing::Test {
protected:
    LoaderKit kit{Fixtures / "good"};
};

TEST_F(GoodDataTest, ProjectSettingsTakeDefaultsAndJoinTheAssetsFolder) {
    const rt::ProjectSettings& project = kit.loader.Project();
    EXPECT_EQ(project.firstScene, "Level");
    // The default "../assets" is taken from the data folder: Fixtures/good/../assets normalises to
    // Fixtures/assets.
    EXPECT_EQ(project.assetsFolder, (Fixtures / "assets").lexically_normal());
    EXPECT_THAT(project.startupAssets, ElementsAre("Grunt"));
    // Find gives an index that GetRegion accepts, or -1 for a name the atlas does not hold.
    EXPECT_EQ(kit.loader.Atlas().Find("shot"), 1);
    EXPECT_EQ(kit.loader.Atlas().Find("nothing"), -1);
    EXPECT_EQ(kit.loader.Atlas().GetRegion(1).h, 8);
}

TEST_F(GoodDataTest, SceneResolvesForwardReferencesInstancesAndOverridesBeforeInit) {
    rt::Scene scene(kit.services);
    kit.loader.LoadScene(scene, "Level");
    EXPECT_EQ(scene.Name(), "Level");

    // Init runs in file order, the instance's behaviours at its place, with every reference
    // (forward ones and overrides included) already set.
    EXPECT_THAT(InitLog(),
                ElementsAre("Hero:target=Base/Gate", "LeftTurret:target=Hero", "LeftTurret/Barrel",
                            "Base:target=LeftTurret/Barrel", "Base/Gate"));

    const rt::SceneObject& hero = *scene.Find("Hero");
    EXPECT_EQ(hero.Tag(), "Player");
    EXPECT_EQ(hero.LocalPosition(), rt::Vec3(1, 2, 0));
    EXPECT_EQ(hero.LocalRotation(), 30.0f);
    EXPECT_EQ(hero.LocalScale(), rt::Vec3(2, 3, 1));
    const rt::SpriteRenderer& sprite = *hero.Sprite();
    EXPECT_EQ(sprite.sprite.region, kit.loader.Atlas().Find("ship"));
    // The extra parentheses are needed because the preprocessor would split the macro's arguments
    // at the commas inside the braces.
    EXPECT_EQ(sprite.color, (rt::Color{1.0f, 0.5f, 0.0f, 1.0f}));
    EXPECT_EQ(sprite.order, 3);
    EXPECT_TRUE(sprite.flipX);
    EXPECT_EQ(hero.Shape()->radius, 0.25f);
    EXPECT_EQ(hero.Shape()->offset, (rt::Vec2{0.0f, 0.1f}));

    const Probe& probe = *hero.GetBehaviour<Probe>();
    EXPECT_EQ(probe.target.Get(), scene.FindPath("Base/Gate"));
    EXPECT_EQ(probe.buddy.Get(), BehaviourAt<Probe>(scene, "Base"));
    // Comparing addresses shows that the reference holds the loader's own prototype and not a copy
    // of it.
    EXPECT_EQ(probe.spawn.root, &kit.loader.Template("Turret"));
    EXPECT_EQ(probe.data.Get(), &kit.loader.Asset("Grunt"));
    EXPECT_EQ(probe.data->shield, 3);
    // The asset refers to itself, so the loader has to resolve a reference to an asset whose own
    // fields are being read.
    EXPECT_EQ(probe.data->next.Get(), probe.data.Get());
    EXPECT_EQ(probe.data->look.region, kit.loader.Atlas().Find("shot"));
    EXPECT_EQ(probe.icon.region, kit.loader.Atlas().Find("ship"));
    EXPECT_TRUE(probe.sound);
    EXPECT_EQ(probe.mood, Mood::Angry);
    EXPECT_EQ(probe.count, 3);
    EXPECT_EQ(probe.speed, 1.5f);  // absent from the data: the class's default
    EXPECT_EQ(probe.home, rt::Vec3(4, 5, 0));
    // This is an ASSERT because the lines below index the vector, which must not happen if it came
    // out shorter.
    ASSERT_EQ(probe.guns.size(), 2u);
    EXPECT_EQ(probe.guns[0].rate, 2.0f);
    EXPECT_EQ(probe.guns[1].rate, 1.0f);
    EXPECT_EQ(probe.guns[1].offset, (rt::Vec2{1.0f, -1.0f}));

    const rt::SceneObject& turret = *scene.Find("LeftTurret");
    EXPECT_EQ(turret.Tag(), "Enemy");
    EXPECT_EQ(turret.LocalPosition(), rt::Vec3(-2, 0, 1));
    const Probe& turretProbe = *turret.GetBehaviour<Probe>();
    EXPECT_EQ(turretProbe.count, 7);
    EXPECT_EQ(turretProbe.target.Get(), &hero);
    // A reference to the behaviour itself must end at this instance's Probe, not at the one in the
    // template.
    EXPECT_EQ(turretProbe.buddy.Get(), &turretProbe);
    EXPECT_EQ(turretProbe.spawn.root, &kit.loader.Template("Shell"));
    EXPECT_EQ(BehaviourAt<Marker>(scene, "LeftTurret/Barrel")->value, 5);

    const rt::SceneObject& base = *scene.Find("Base");
    // Base is inactive and its Probe disabled, yet both Base and Base/Gate appear in the log
    // above: loading runs Init whatever the active and enabled states are.
    EXPECT_FALSE(base.ActiveSelf());
    EXPECT_FALSE(base.GetBehaviour<Probe>()->Enabled());
    EXPECT_EQ(scene.Find("Canvas")->GetComponent<rt::Button>()->target.Get(), &base);
}

TEST_F(GoodDataTest, TemplateCloneReferencesPointIntoTheClone) {
    const rt::SceneObject& turret = kit.loader.Template("Turret");
    // Repeated calls must return the same prototype, since template references are compared by its
    // address.
    EXPECT_EQ(&kit.loader.Template("Turret"), &turret);
    EXPECT_TRUE(InitLog().empty());  // prototypes never run Init

    rt::Scene scene(kit.services);
    rt::SceneObject& clone = scene.Instantiate(turret);
    const Probe& probe = *clone.GetBehaviour<Probe>();
    // References within the template's own tree are redirected when it is cloned: target leads to
    // the clone's Barrel and buddy to the clone's Probe.
    EXPECT_EQ(probe.target.Get(), clone.FindChild("Barrel"));
    EXPECT_EQ(probe.buddy.Get(), &probe);
    // Shell lies outside the cloned tree, so this reference still leads to the loader's shared
    // prototype.
    EXPECT_EQ(probe.spawn.root, &kit.loader.Template("Shell"));
    // Cloning must leave the prototype's references on its own children, or later clones would
    // start from wrong targets.
    EXPECT_EQ(turret.GetBehaviour<Probe>()->target.Get(), turret.FindChild("Barrel"));
    EXPECT_THAT(InitLog(),
                ElementsAre("Turret(Clone):target=Turret(Clone)/Barrel", "Turret(Clone)/Barrel"));
}

/// Expects `problems` to be, in order, problems at these files (relative to `data`), paths
/// and messages (which may say more than the part given).
void ExpectProblems(const std::vector<rt::DataProblem>& problems, const std::filesystem::path& data,
                    const std::vector<std::array<std::string, 3>>& expected) {
    // A differing count returns here, before the loop could index past the end of either list, and
    // prints the problems that were found.
    ASSERT_EQ(problems.size(), expected.size()) << rt::DataError(problems).what();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Adds the whole problem to the output of each check that fails in this round of the loop.
        SCOPED_TRACE(problems[i].ToString());
        // Both sides are normalised so that different spellings of one location match, such as
        // data/../assets/atlas.json and assets/atlas.json beside data.
        EXPECT_EQ(std::filesystem::path(problems[i].file).lexically_normal(),
                  (data / expected[i][0]).lexically_normal());
        EXPECT_EQ(problems[i].path, expected[i][1]);
        EXPECT_THAT(problems[i].message, ::testing::HasSubstr(expected[i][2]));
    }
}

TEST(CheckAllTest, ReportsEveryProblemOfEveryFileOnce) {
    const std::filesystem::path data = Fixtures / "bad";
    LoaderKit kit(data);
    const std::vector<rt::DataProblem> problems = kit.loader.CheckAll();
    // Shared start of the paths of the four field problems in Dangling.json, all on the first
    // behaviour of its first object.
    const std::string field = "/objects/0/behaviours/0/fields/";
    ExpectProblems(
        problems, data,
        {{"project.json", "/startupAssets/0", "no data asset \"Missing\""},
         {"scenes/Broken.json", "", "syntax error while parsing object key"},
         // Objects are built first, fields read after.
         {"scenes/Dangling.json", "/objects/1/sprite/image", "no sprite \"gone\""},
         {"templates/Loop.json", "/object/children/0/template", "template cycle: Loop -> Loop"},
         {"scenes/Dangling.json", field + "target", "no object at \"Nobody\""},
         {"scenes/Dangling.json", field + "spawn", "no template \"Ghost\""},
         {"scenes/Dangling.json", field + "data", "no data asset \"Phantom\""},
         {"scenes/Dangling.json", field + "icon", "no sprite \"nope\""},
         {"assets/Odd.json", "/type", "unknown data asset type \"Strange\""}});
    // Entry 1 is the syntax error in Broken.json. Its path is empty, so line and column are what
    // locate it.
    EXPECT_EQ(problems[1].line, 3);
    EXPECT_EQ(problems[1].column, 34);
    EXPECT_TRUE(InitLog().empty());  // checked scenes never run Init
}

TEST(CheckAllTest, GoodDataHasNoProblems) {
    LoaderKit kit(Fixtures / "good");
    EXPECT_THAT(kit.loader.CheckAll(), ::testing::IsEmpty());
}

TEST(CheckAllTest, DecodesTheAtlasImageSoADamagedOneIsAProblemNamingIt) {
    // The header is whole, so loading a scene finds nothing wrong: only decoding shows it.
    ScratchFolder folder;
    folder.Write("project.json", R"({"firstScene": "S"})");
    folder.Write("scenes/S.json", R"({"objects": []})");
    // The "../assets" part lands beside the data folder but still under the scratch root, so it is
    // removed with the rest.
    folder.Write(
        "../assets/atlas.json",
        R"({"image": "atlas.png", "regions": {"ship": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    folder.WriteImage("../assets/atlas.png", 64, 64);
    const std::filesystem::path image = folder.Data() / "../assets/atlas.png";
    // A PNG starts with its header and ends with a 12-byte end chunk. Cutting 40 bytes removes
    // that chunk and 28 bytes before it, while the header stays readable.
    std::filesystem::resize_file(image, std::filesystem::file_size(image) - 40);
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    EXPECT_NO_THROW(kit.loader.LoadScene(scene, "S"));
    const std::vector<rt::DataProblem> problems = kit.loader.CheckAll();
    ExpectProblems(problems, folder.Data(), {{"../assets/atlas.json", "/image", "damaged PNG"}});
    // The problem is filed under atlas.json, where the image is named, so the message itself has
    // to give the image's path.
    EXPECT_THAT(problems[0].message, ::testing::HasSubstr(image.lexically_normal().string()));
}

}  // namespace
}  // namespace datatest
