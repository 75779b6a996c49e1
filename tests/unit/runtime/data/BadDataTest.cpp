/*
 * Feeds the data loader broken project folders and checks that each fault ends in a DataError
 * naming the right file, place and reason. A table holds one row per fault; the parameterised test
 * writes a sound default folder, lays the row's files over it, runs one loader call and looks for
 * the expected problem among those reported. The tests after the table cover what a row cannot
 * say: several problems from one load, a FIFO in place of a file, and what the loader keeps after
 * a failure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "DataTestKit.h"
#include "runtime/scene/Scene.h"

namespace datatest {
namespace {

using ::testing::HasSubstr;

// Chooses which loader call the test makes for a row.
enum class Load { Scene, Template, Asset, Project };

/// One fault and the problem it must raise. Every case gets project.json (first scene
/// "S") and an atlas with the region "ship" besides its own files.
struct BadCase {
    // Also used as the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores, as GoogleTest requires.
    const char* title;
    // Pairs of file name and text, relative to the data folder. A name starting with "../assets/"
    // lands beside that folder. A row that names one of the default files replaces it.
    std::vector<std::pair<std::string, std::string>> files;
    Load load;
    // What to load, without folder or extension. The Project call takes no name, so its rows leave
    // this empty.
    std::string name;
    // Where the fault must be reported, which need not be the file that was asked for: one row
    // loads asset E and expects the problem in F, which E names.
    std::string file;  // relative to the data folder
    // A JSON Pointer to the faulty value, with array indexes counted from 0. It is empty when the
    // problem concerns the file as a whole, such as a missing file or a syntax error.
    std::string path;
    // Only a part of the message has to match, so a row can leave out the end of a long one.
    std::string message;
    // Counted from 1, and set only for faults found while parsing the text; 0 means that the
    // problem is placed by its path instead.
    int line = 0;
    // Points at the offending character. In the syntax error row the second line is two spaces and
    // {"name": "A",} so the brace after the comma is column 16. In the nesting row the brackets
    // start at column 13; the outer brace is level 1, so the 64th bracket, at column 76, opens
    // level 65.
    int column = 0;
};

// Takes the entries of the object list as JSON text, already separated by commas. Empty text gives
// a valid scene without objects.
std::string SceneOf(const std::string& objects) {
    return "{\"objects\": [" + objects + "]}";
}

/// A scene of one object "A" with a Probe holding `fields`.
std::string ProbeScene(const std::string& fields) {
    // The tail closes the behaviour, the list and the object in that order, so the argument must
    // be a complete JSON object with its own braces.
    return SceneOf(R"({"name": "A", "behaviours": [{"type": "Probe", "fields": )" + fields + "}]}");
}

// The path prefix for a fault in a field of a ProbeScene. It ends in a slash, so a row appends
// just the rest, as in "speed" or "guns/1/rate". It must be defined before the table, because
// strings in one file are initialised in the order they stand.
const std::string Field = "/objects/0/behaviours/0/fields/";

/// A template "T" whose Turret is satisfied: a sprite, and a barrel of value 1.
const std::string TurretTemplate =
    R"({"object": {"name": "T", "sprite": {"image": "ship"}, "behaviours": [{"type": "Turret"}],
        "children": [{"name": "Barrel", "behaviours": [{"type": "Marker", "fields": {"value": 1}}]}]}})";

/// A scene of one object "A" with a Ruled behaviour holding `fields`, and the template "T"
/// its references name.
std::vector<std::pair<std::string, std::string>> RuledScene(const std::string& fields) {
    // The template file is part of the result so that a row naming "T" shows only its own fault,
    // and not a dangling reference as well.
    return {
        {"scenes/S.json",
         SceneOf(R"({"name": "A", "behaviours": [{"type": "Ruled", "fields": )" + fields + "}]}")},
        {"templates/T.json", R"({"object": {"name": "T"}})"}};
}

/// Templates T0, T1, … each placing the next, `count` of them.
std::vector<std::pair<std::string, std::string>> TemplateChain(int count) {
    std::vector<std::pair<std::string, std::string>> files;
    // The last template places nothing, so the chain ends without a dangling name. With a count of
    // 18 the files are T0 to T17. T0 to T15 make 16 levels, which is still allowed, so the problem
    // is placed in T15, where it names T16.
    for (int i = 0; i < count; ++i) {
        const std::string name = "T" + std::to_string(i);
        const std::string child =
            i + 1 < count ? R"(, "children": [{"template": "T)" + std::to_string(i + 1) + "\"}]"
                          : "";
        files.push_back({"templates/" + name + ".json",
                         R"({"object": {"name": ")" + name + "\"" + child + "}}"});
    }
    return files;
}

/// Templates that multiply: "Z" places ten "Y", each ten "X", each ten "W" of 11 objects.
std::vector<std::pair<std::string, std::string>> MultiplyingTemplates() {
    // Builds one template whose root has ten copies of the same child entry, with the comma left
    // out before the first.
    const auto tenOf = [](const std::string& name, const std::string& entry) {
        std::string children;
        for (int i = 0; i < 10; ++i) children += (i > 0 ? ", " : "") + entry;
        return std::pair{
            "templates/" + name + ".json",
            R"({"object": {"name": ")" + name + R"(", "children": [)" + children + "]}}"};
    };
    // The sizes grow from 11 objects for W to 1 + 10 * 11 = 111 for X, 1111 for Y and 11111 for Z.
    // Nine copies of Y bring Z to 1 + 9 * 1111 = 10000, which is just within the bound, so the
    // problem falls on the tenth child, index 9. Changing the number of children or levels moves
    // that index.
    return {tenOf("W", R"({"name": "Leaf"})"), tenOf("X", R"({"template": "W"})"),
            tenOf("Y", R"({"template": "X"})"), tenOf("Z", R"({"template": "Y"})")};
}

// Has no trailing slash, unlike Field: a missing field is reported on the object that should hold
// it, so this must be usable as a path by itself. Rows about one field add the slash themselves.
const std::string RuledField = "/objects/0/behaviours/0/fields";

// Rows build on the defaults written by the test, so a change there can break them. The atlas
// image is 8 x 8, which is why a region at x 4 with width 8 fails: it ends at 12. The region at x
// 2147483647 with width 1 has an edge that does not fit an int, and must be refused and not wrap
// round. In the cycle rows the message lists the names from the first one back to itself, and the
// place is the reference that closes the circle.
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
     "image file \"gone.png\": file not found"},
    {"AtlasImageNotAPng",
     {{"../assets/atlas.png", "GIF89a and then some"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/image",
     "image file \"atlas.png\": not a PNG image"},
    {"AtlasImageDeclaringAHugeSize",
     {{"../assets/atlas.png",
       std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0",
                   29)},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/image",
     "a PNG image of 100000 x 100000 pixels (each side must be 1 to 8192)"},
    {"AtlasRegionOutsideTheImage",
     {{"../assets/atlas.json",
       R"({"image": "atlas.png", "regions": {"ship": {"x": 4, "y": 0, "w": 8, "h": 8}}})"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/regions/ship",
     "runs outside the image, which is 8 x 8 pixels"},
    {"AtlasRegionWhoseEdgeWouldOverflow",
     {{"../assets/atlas.json",
       R"({"image": "atlas.png", "regions": {"ship": {"x": 2147483647, "y": 0, "w": 1, "h": 1}}})"},
      {"scenes/S.json", SceneOf(R"({"name": "A", "sprite": {"image": "ship"}})")}},
     Load::Scene,
     "S",
     "../assets/atlas.json",
     "/regions/ship",
     "runs outside the image"},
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
    {"RequiredReferenceLeftOut", RuledScene(R"({"waves": ["T"]})"), Load::Scene, "S",
     "scenes/S.json", RuledField, "missing field \"spawn\""},
    {"RequiredReferenceNull", RuledScene(R"({"spawn": null, "waves": ["T"]})"), Load::Scene, "S",
     "scenes/S.json", RuledField + "/spawn",
     "expected a template name (it is required), found null"},
    {"RequiredListHoldingANull", RuledScene(R"({"spawn": "T", "waves": ["T", null]})"), Load::Scene,
     "S", "scenes/S.json", RuledField + "/waves/1",
     "expected a template name (it is required), found null"},
    {"IntegerBelowItsLeast", RuledScene(R"({"spawn": "T", "waves": [], "lives": 0})"), Load::Scene,
     "S", "scenes/S.json", RuledField + "/lives", "must be at least 1, found 0"},
    {"FloatOutsideItsRange", RuledScene(R"({"spawn": "T", "waves": [], "accuracy": 1.5})"),
     Load::Scene, "S", "scenes/S.json", RuledField + "/accuracy", "must be from 0 to 1, found 1.5"},
    {"ListElementOutsideItsRange",
     RuledScene(R"({"spawn": "T", "waves": [], "intervals": [1, -0.5]})"), Load::Scene, "S",
     "scenes/S.json", RuledField + "/intervals/1", "must be at least 0, found -0.5"},
    {"TimeBeyondAFloat",
     {{"scenes/S.json", ProbeScene(R"({"speed": 1e300})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "speed",
     "expected a number that fits a float, found 1e+300"},
    {"IntegerBeyond32Bits",
     {{"scenes/S.json", ProbeScene(R"({"count": 4294967296})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "count",
     "expected an integer that fits in 32 bits, found 4294967296"},
    {"VectorElementBeyondAFloat", RuledScene(R"({"spawn": "T", "waves": [], "home": [0, 1e39]})"),
     Load::Scene, "S", "scenes/S.json", RuledField + "/home/1",
     "expected a number that fits a float, found 1e+39"},
    {"PositionBeyondAFloat",
     {{"scenes/S.json", SceneOf(R"({"name": "A", "pos": [1e39, 0]})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "/objects/0/pos/0",
     "expected a number that fits a float, found 1e+39"},
    {"TemplateSpawningItself",
     {{"templates/T.json", R"({"object": {"name": "T", "behaviours": [{"type": "Probe",
                                "fields": {"spawn": "T"}}]}})"}},
     Load::Template,
     "T",
     "templates/T.json",
     "/object/behaviours/0/fields/spawn",
     "template cycle: T -> T"},
    {"TemplateSpawningItselfThroughAnother",
     {{"templates/A.json", R"({"object": {"name": "A", "children": [{"name": "Spawner",
                                "behaviours": [{"type": "Probe", "fields": {"spawn": "B"}}]}]}})"},
      {"templates/B.json", R"({"object": {"name": "B", "behaviours": [{"type": "Probe",
                                "fields": {"spawn": "A"}}]}})"}},
     Load::Template,
     "A",
     "templates/B.json",
     "/object/behaviours/0/fields/spawn",
     "template cycle: A -> B -> A"},
    {"TemplateFiringItselfThroughAnAssetLoadedFirst",
     {{"assets/G.json", R"({"type": "GunData", "fields": {"rate": 1, "burst": 1, "bullet": "B"}})"},
      {"templates/B.json", R"({"object": {"name": "B", "behaviours": [{"type": "Ruled",
                                "fields": {"spawn": "T", "waves": [], "gun": "G"}}]}})"},
      {"templates/T.json", R"({"object": {"name": "T"}})"}},
     Load::Asset,
     "G",
     "templates/B.json",
     "/object/behaviours/0/fields/gun",
     "template cycle: G -> B -> G"},
    {"NestedTooDeep",
     {{"scenes/S.json", "{\"objects\": " + std::string(70, '[') + std::string(70, ']') + "}"}},
     Load::Scene,
     "S",
     "scenes/S.json",
     "",
     "arrays and objects nested more than 64 deep",
     1,
     76},
    {"TemplatesPlacedTooDeep", TemplateChain(18), Load::Template, "T0", "templates/T15.json",
     "/object/children/0/template",
     "templates and data assets naming one another more than 16 deep: T0 -> T1 -> T2"},
    {"TemplatesMultiplyingPastTheBound", MultiplyingTemplates(), Load::Template, "Z",
     "templates/Z.json", "/object/children/9", "the file expands to more than 10000 objects"},
    {"NameLeavingItsFolder",
     {{"scenes/S.json", ProbeScene(R"({"spawn": "../scenes/S"})")}},
     Load::Scene,
     "S",
     "scenes/S.json",
     Field + "spawn",
     "\"../scenes/S\" is not a template name"},
};

// Carries one row of the table to the test. The plain tests further down use the same suite name
// but take no parameter; the rows run under the prefix Faults.
class BadDataTest : public ::testing::TestWithParam<BadCase> {};

// A row passes only if the load throws, the expected problem is among those reported, and the
// scene is left as empty as it was.
TEST_P(BadDataTest, StopsWithAProblemNamingFileAndPlace) {
    const BadCase& bad = GetParam();
    ScratchFolder folder;
    // The defaults go first and the row's files after them, so that a row can replace any of them.
    // Turning the order round would write the sound files over the faulty ones.
    folder.Write("project.json", R"({"firstScene": "S"})");
    folder.Write(
        "../assets/atlas.json",
        R"({"image": "atlas.png", "regions": {"ship": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    folder.WriteImage("../assets/atlas.png", 8, 8);
    // The default project names "S" as its first scene, so an empty one has to exist; otherwise
    // rows that are about something else could raise a second problem.
    folder.Write("scenes/S.json", SceneOf(""));
    for (const auto& [file, text] : bad.files) folder.Write(file, text);
    LoaderKit kit(folder.Data());
    // Built on the kit's services and declared after the kit, so it is destroyed before them.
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
        // Reached only when the loader returned normally. FAIL leaves the test at once, so the
        // checks below never run on an empty list.
        FAIL() << "loaded without a problem";
    } catch (const rt::DataError& error) {
        // Copied out because the exception ends with the catch block, while the checks below still
        // need the problems.
        problems = error.problems;
    }

    // Normalising folds the "../" away: an atlas path from the data folder becomes the plain path
    // of the assets folder beside it, which is the form the problem must carry.
    const std::string file = (folder.Data() / bad.file).lexically_normal().string();
    // One load may report several problems, so the expected one is searched for by file and path
    // together and may stand anywhere in the list.
    const auto found = std::find_if(problems.begin(), problems.end(), [&](const auto& problem) {
        return problem.file == file && problem.path == bad.path;
    });
    // Must be an ASSERT, since the lines below read through the iterator. On failure it prints the
    // whole list of problems, which shows what was reported instead.
    ASSERT_NE(found, problems.end()) << "no problem at " << file << " " << bad.path << " in\n"
                                     << rt::DataError(problems).what();
    EXPECT_THAT(found->message, HasSubstr(bad.message));
    EXPECT_EQ(found->line, bad.line);
    EXPECT_EQ(found->column, bad.column);
    // The printed place has three forms. With a line it is ":2:16: " and the path is left out;
    // with only a path it is ": /objects/0: "; with neither it is just ": ".
    const std::string place =
        bad.line > 0 ? ":" + std::to_string(bad.line) + ":" + std::to_string(bad.column) + ": "
                     : ": " + (bad.path.empty() ? "" : bad.path + ": ");
    EXPECT_EQ(found->ToString(), file + place + found->message);
    // Loading is all or nothing: even when the fault lies deep inside one object, no object may
    // have reached the scene.
    EXPECT_EQ(scene.ObjectCount(), 0u);
    EXPECT_TRUE(InitLog().empty());
}

// The name generator returns the row's title, so a single fault can be picked out with a test
// filter and a failure names its row and not an index.
INSTANTIATE_TEST_SUITE_P(Faults, BadDataTest, ::testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.title); });

// Loading must not stop at the first bad reference. All four fields of the one behaviour point at
// nothing, and all four have to be reported by a single error.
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
        // ElementsAre fixes the number and the order as well: a fifth problem or a different order
        // fails. The order is not that of the JSON text, where "buddy" comes last but is expected
        // second.
        EXPECT_THAT(paths, ::testing::ElementsAre(Field + "target", Field + "buddy",
                                                  Field + "spawn", Field + "data"));
    }
}

// Opening a FIFO that has no writer blocks, so a loader that simply opened the file would hang
// this test and not fail it.
TEST(BadDataTest, AFifoInPlaceOfADataFileIsAProblemNotAWait) {
    ScratchFolder folder;
    folder.Write("scenes/S.json", SceneOf(R"({"template": "T"})"));
    // mkfifo does not create missing parent folders, and no template file is written here that
    // would bring the folder into being.
    std::filesystem::create_directories(folder.Data() / "templates");
    const std::filesystem::path fifo = folder.Data() / "templates/T.json";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    LoaderKit kit(folder.Data());
    rt::Scene scene(kit.services);
    try {
        kit.loader.LoadScene(scene, "S");
        FAIL() << "loaded without a problem";
    } catch (const rt::DataError& error) {
        // Seen from the scene, a template that is no regular file counts as not there, so the
        // complaint is about the name.
        EXPECT_THAT(error.what(), HasSubstr("no template \"T\""));
    }
    try {
        kit.loader.Template("T");
        FAIL() << "loaded without a problem";
    } catch (const rt::DataError& error) {
        // Asked for directly, the same file gets the exact reason, with its file name in front.
        EXPECT_THAT(error.what(), HasSubstr("T.json: not a regular file"));
    }
}

// The same loader is used before and after the file is mended, so the test sees what a failed load
// leaves behind in it.
TEST(BadDataTest, AFailedLoadKeepsNothingThatNamedTheFailedTemplate) {
    // B is read while A is still being built and names A; when A then fails, B must not
    // stay behind holding a template that is gone.
    ScratchFolder folder;
    // Two things matter here: "spawn" makes the loader read B while A is unfinished, and the text
    // in "count", where an integer belongs, makes A fail.
    folder.Write("templates/A.json", R"({"object": {"name": "A", "behaviours": [{"type": "Probe",
                 "fields": {"spawn": "B", "count": "many"}}]}})");
    folder.Write("templates/B.json", R"({"object": {"name": "B", "behaviours": [{"type": "Probe",
                 "fields": {"spawn": "A"}}]}})");
    LoaderKit kit(folder.Data());
    EXPECT_THROW(kit.loader.Template("A"), rt::DataError);
    // A is still broken on disk, so B must fail as well. If the loader had kept B from the first
    // attempt, this call would return it and not throw.
    EXPECT_THROW(kit.loader.Template("B"), rt::DataError);
    // The mended A no longer names B, which also removes the circle between the two. The loader
    // has to read the file again and not remember the failure.
    folder.Write("templates/A.json", R"({"object": {"name": "A"}})");
    const rt::SceneObject& b = kit.loader.Template("B");
    // Compares addresses, not contents: the root B refers to must be the very object the loader
    // returns for A, so there is one A and not a second copy. The reference to B has to stay valid
    // across this further call.
    EXPECT_EQ(b.GetBehaviour<Probe>()->spawn.root, &kit.loader.Template("A"));
}

}  // namespace
}  // namespace datatest
