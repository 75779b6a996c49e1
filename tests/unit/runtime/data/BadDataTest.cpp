#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "DataTestKit.h"
#include "runtime/scene/Scene.h"

namespace datatest {
namespace {

using ::testing::HasSubstr;

enum class Load { Scene, Template, Asset, Project };

/// One fault and the problem it must raise. Every case gets project.json (first scene
/// "S") and an atlas with the region "ship" besides its own files.
struct BadCase {
    const char* title;
    std::vector<std::pair<std::string, std::string>> files;
    Load load;
    std::string name;
    std::string file;  // relative to the data folder
    std::string path;
    std::string message;
    int line = 0;
    int column = 0;
};

std::string SceneOf(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

/// A scene of one object "A" with a Probe holding `fields`.
std::string ProbeScene(const std::string& fields) {
    return SceneOf(R"({"name": "A", "behaviours": [{"type": "Probe", "fields": )" + fields + "}]}");
}

const std::string Field = "/objects/0/behaviours/0/fields/";

/// A template "T" whose Turret is satisfied: a sprite, and a barrel of value 1.
const std::string TurretTemplate =
    R"({"object": {"name": "T", "sprite": {"image": "ship"}, "behaviours": [{"type": "Turret"}],
        "children": [{"name": "Barrel", "behaviours": [{"type": "Marker", "fields": {"value": 1}}]}]}})";

const BadCase Cases[] = {
    {"MissingFile", {}, Load::Scene, "Nope", "scenes/Nope.json", "", "file not found"},
    {"SyntaxError",
     {{"scenes/S.json", "{\"objects\": [\n  {\"name\": \"A\",}\n]}"}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "",
     "syntax error while parsing object key",
     2,
     16},
    {"NumberOutOfRange",
     {{"scenes/S.json", "{\"objects\": [\n  {\"name\": \"A\", \"rot\": -1e999}\n]}"}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "",
     "number -1e999 is out of range",
     2,
     24},
    {"WrongType",
     {{"scenes/S.json", ProbeScene(R"({"speed": "fast"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "speed",
     "expected a number, found \"fast\""},
    {"FractionForInteger",
     {{"scenes/S.json", ProbeScene(R"({"count": 1.5})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "count",
     "expected an integer, found 1.5"},
    {"WrongTypeInStructInArray",
     {{"scenes/S.json", ProbeScene(R"({"guns": [{}, {"rate": "x"}]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "guns/1/rate",
     "expected a number"},
    {"ColourOutOfRange",
     {{"scenes/S.json", ProbeScene(R"({"tint": [2, 0, 0]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "tint",
     "colour channels run from 0 to 1"},
    {"UnknownBehaviour",
     {{"scenes/S.json", SceneOf(R"({"name": "A", "behaviours": [{"type": "Prob"}]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/behaviours/0/type",
     "unknown behaviour type \"Prob\""},
    {"UnknownField",
     {{"scenes/S.json", ProbeScene(R"({"sped": 1})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "sped",
     "unknown field \"sped\""},
    {"UnknownKey",
     {{"scenes/S.json", SceneOf(R"({"name": "A", "colour": 1})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/colour",
     "unknown key \"colour\""},
    {"UnknownComponentKind",
     {{"scenes/S.json", SceneOf(R"({"name": "A", "components": [{"kind": "Slider"}]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/components/0/kind",
     "unknown component kind \"Slider\""},
    {"MissingName",
     {{"scenes/S.json", SceneOf(R"({"tag": "Enemy"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0",
     "missing \"name\""},
    {"DanglingObject",
     {{"scenes/S.json", ProbeScene(R"({"target": "A/Gun"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "target",
     "no object at \"A/Gun\""},
    {"BehaviourOfAnotherType",
     {{"scenes/S.json", SceneOf(R"({"name": "M", "behaviours": [{"type": "Marker"}]},
                  {"name": "A", "behaviours": [{"type": "Probe", "fields": {"buddy": "M"}}]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/1/behaviours/0/fields/buddy",
     "object \"M\" has no behaviour of the type this field takes"},
    {"DanglingTemplate",
     {{"scenes/S.json", ProbeScene(R"({"spawn": "Ghost"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "spawn",
     "no template \"Ghost\""},
    {"DanglingInstance",
     {{"scenes/S.json", SceneOf(R"({"template": "Ghost"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/template",
     "no template \"Ghost\""},
    {"DanglingAsset",
     {{"scenes/S.json", ProbeScene(R"({"data": "Ghost"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "data",
     "no data asset \"Ghost\""},
    {"AssetOfTheWrongType",
     {{"scenes/S.json", ProbeScene(R"({"data": "Boss"})")},
      {"assets/Boss.json", R"({"type": "BossData"})"}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "data",
     "data asset \"Boss\" is a BossData, which this field does not take"},
    {"UnknownAssetType",
     {{"assets/X.json", R"({"type": "Nothing"})"}},
     Load::Asset,
     "X",
     "assets/X.json",
     "/type",
     "unknown data asset type \"Nothing\""},
    {"WrongTypeInAsset",
     {{"assets/E.json", R"({"type": "EnemyData", "fields": {"shield": "lots"}})"}},
     Load::Asset,
     "E",
     "assets/E.json",
     "/fields/shield",
     "expected an integer, found \"lots\""},
    {"ProblemInAnAssetItNames",
     {{"assets/E.json", R"({"type": "EnemyData", "fields": {"look": "ship", "next": "F"}})"},
      {"assets/F.json", R"({"type": "EnemyData", "fields": {"look": "nope"}})"}},
     Load::Asset,
     "E",
     "assets/F.json",
     "/fields/look",
     "no sprite \"nope\""},
    {"DanglingSprite",
     {{"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "nope"}})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/sprite/image",
     "no sprite \"nope\""},
    {"AtlasScaleBelowOne",
     {{"../assets/atlas.json", R"({"image": "atlas.png", "pixelsPerUnit": 0, "regions": {}})"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/pixelsPerUnit",
     "must be at least 1"},
    {"AtlasScaleOfTheWrongType",
     {{"../assets/atlas.json", R"({"image": "atlas.png", "pixelsPerUnit": "big", "regions": {}})"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/pixelsPerUnit",
     "expected an integer"},
    {"AtlasImageMissing",
     {{"../assets/atlas.json", R"({"image": "gone.png", "regions": {}})"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/image",
     "no image file \"gone.png\""},
    {"ClipThatCannotLoad",
     {{"scenes/S.json", ProbeScene(R"({"sound": "hum"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "sound",
     "clip \"hum\": sounds/hum.wav: no such file"},
    {"EnumNameNotInTheEnum",
     {{"scenes/S.json", ProbeScene(R"({"mood": "Furious"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "mood",
     "\"Furious\" is not one of Calm, Angry, Sleepy"},
    {"TemplateInsideItself",
     {{"templates/T.json", R"({"object": {"name": "T", "children": [{"template": "T"}]}})"}},
     Load::Template,
     "T",
     "templates/T.json",
     "/object/children/0/template",
     "template cycle: T -> T"},
    {"TemplateCycleThroughAnother",
     {{"scenes/S.json", SceneOf(R"({"template": "A"})")},
      {"templates/A.json", R"({"object": {"name": "A", "children": [{"template": "B"}]}})"},
      {"templates/B.json", R"({"object": {"name": "B", "children": [{"template": "A"}]}})"}},
     Load::Scene,
     "S",
     "templates/B.json",
     "/object/children/0/template",
     "template cycle: A -> B -> A"},
    {"OverrideOfABehaviourTheRootLacks",
     {{"scenes/S.json", SceneOf(R"({"template": "T", "overrides": {"Marker": {"value": 1}}})")},
      {"templates/T.json", R"({"object": {"name": "T", "behaviours": [{"type": "Probe"}]}})"}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/overrides/Marker",
     "the template's root has no Marker"},
    {"ObjectCheckInAScene",
     {{"scenes/S.json",
       SceneOf(R"({"name": "A", "behaviours": [{"type": "Probe"}, {"type": "Turret"}],
                  "children": [{"name": "Barrel", "behaviours": [{"type": "Marker"}]}]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/behaviours/1",
     "Turret on \"A\": needs a sprite"},
    {"ObjectCheckInATemplate",
     {{"templates/T.json", R"({"object": {"name": "T", "children": [{"name": "Body",
                   "sprite": {"image": "ship"}, "behaviours": [{"type": "Turret"}]}]}})"}},
     Load::Template,
     "T",
     "templates/T.json",
     "/object/children/0/behaviours/0",
     "Turret on \"T/Body\": needs a child \"Barrel\" carrying a Marker"},
    {"ObjectCheckOfACopyItsOverrideBreaks",
     {{"scenes/S.json",
       SceneOf(R"({"template": "T", "name": "Left", "overrides": {"Turret": {"least": 5}}})")},
      {"templates/T.json", TurretTemplate}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0",
     "Turret on \"Left\": the barrel's value 1 is below 5"},
    {"AssetMissingARequiredField",
     {{"assets/G.json", R"({"type": "GunData", "fields": {"rate": 2, "bullet": null}})"}},
     Load::Asset,
     "G",
     "assets/G.json",
     "/fields",
     "missing field \"burst\""},
    {"AssetFailingItsTypesCheck",
     {{"assets/G.json", R"({"type": "GunData", "fields": {"rate": 2, "burst": 3, "bullet": "B"}})"},
      {"templates/B.json", R"({"object": {"name": "B"}})"}},
     Load::Asset,
     "G",
     "assets/G.json",
     "/fields",
     "the root of bullet template \"B\" carries no Marker"},
    {"ProjectWithoutFirstScene",
     {{"project.json", R"({"assetsFolder": "../assets"})"}},
     Load::Project,
     "",
     "project.json",
     "",
     "missing \"firstScene\""},
    {"ProjectNamingAMissingScene",
     {{"project.json", R"({"firstScene": "Gone"})"}},
     Load::Project,
     "",
     "project.json",
     "/firstScene",
     "no scene \"Gone\""},
    {"NameLeavingItsFolder",
     {{"scenes/S.json", ProbeScene(R"({"spawn": "../scenes/S"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "spawn",
     "\"../scenes/S\" is not a template name"},
};

class BadDataTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadDataTest, StopsWithAProblemNamingFileAndPlace) {
    const BadCase& bad = GetParam();
    ScratchFolder folder;
    folder.Write("project.json", R"({"firstScene": "S"})");
    folder.Write(
        "../assets/atlas.json",
        R"({"image": "atlas.png", "regions": {"ship": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    folder.Write("../assets/atlas.png", "the loader only asks that the image is there");
    folder.Write("scenes/S.json", SceneOf(""));
    for (const auto& [file, text] : bad.files) folder.Write(file, text);
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);

    std::vector<rt::DataProblem> problems;
    try {
        switch (bad.load) {
            case Load::Scene:
                kit.loader.LoadScene(scene, bad.name);
                break;
            case Load::Template:
                kit.loader.Template(bad.name);
                break;
            case Load::Asset:
                kit.loader.Asset(bad.name);
                break;
            case Load::Project:
                kit.loader.Project();
                break;
        }
        FAIL() << "loaded without a problem";
    } catch (const rt::DataError& error) {
        problems = error.problems;
    }

    const std::string file = (folder.Data() / bad.file).lexically_normal().string();
    const auto found = std::find_if(problems.begin(), problems.end(), [&](const auto& problem) {
        return problem.file == file && problem.path == bad.path;
    });
    ASSERT_NE(found, problems.end()) << "no problem at " << file << " " << bad.path << " in\n"
                                     << rt::DataError(problems).what();
    EXPECT_THAT(found->message, HasSubstr(bad.message));
    EXPECT_EQ(found->line, bad.line);
    EXPECT_EQ(found->column, bad.column);
    const std::string place =
        bad.line > 0 ? ":" + std::to_string(bad.line) + ":" + std::to_string(bad.column) + ": "
                     : ": " + (bad.path.empty() ? "" : bad.path + ": ");
    EXPECT_EQ(found->ToString(), file + place + found->message);
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(InitLog().empty());
}

INSTANTIATE_TEST_SUITE_P(Faults, BadDataTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

TEST(BadDataTest, OneSceneReportsEveryDanglingNameAtOnce) {
    ScratchFolder folder;
    folder.Write("scenes/S.json",
                 ProbeScene(R"({"target": "X", "spawn": "Y", "data": "Z", "buddy": "W"})"));
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    try {
        kit.loader.LoadScene(scene, "S");
        FAIL() << "loaded without a problem";
    } catch (const rt::DataError& error) {
        std::vector<std::string> paths;
        for (const rt::DataProblem& problem : error.problems) paths.push_back(problem.path);
        EXPECT_THAT(paths, ::testing::ElementsAre(Field + "target", Field + "buddy",
                                                  Field + "spawn", Field + "data"));
    }
}

TEST(BadDataTest, AFailedLoadKeepsNothingThatNamedTheFailedTemplate) {
    // B is read while A is still being built and names A; when A then fails, B must not
    // stay behind holding a template that is gone.
    ScratchFolder folder;
    folder.Write("templates/A.json", R"({"object": {"name": "A", "behaviours": [{"type": "Probe",
                 "fields": {"spawn": "B", "count": "many"}}]}})");
    folder.Write("templates/B.json", R"({"object": {"name": "B", "behaviours": [{"type": "Probe",
                 "fields": {"spawn": "A"}}]}})");
    LoaderKit kit(folder.Data());
    EXPECT_THROW(kit.loader.Template("A"), rt::DataError);
    EXPECT_THROW(kit.loader.Template("B"), rt::DataError);
    folder.Write("templates/A.json", R"({"object": {"name": "A"}})");
    const rt::SceneObject& b = kit.loader.Template("B");
    EXPECT_EQ(b.GetBehaviour<Probe>()->spawn.root, &kit.loader.Template("A"));
}

}  // namespace
}  // namespace datatest
