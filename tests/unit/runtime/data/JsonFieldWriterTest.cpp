/*
 * Sets fields on a Probe or a Button and checks the JSON that WriteFields makes of them. The
 * fixture's small scene, a Ship with a child Gun, gives object references real paths to be written
 * as. The tests cover filled fields, references that hold nothing, numbers that are not finite,
 * and a component outside the scene.
 */
#include <gtest/gtest.h>

#include <limits>

#include "DataTestKit.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Button.h"

namespace datatest {
namespace {

// The members are built in the order declared and each leans on earlier ones: services, scene,
// ship, then gun and probe. No test here loads data; the kit is present for its services.
class JsonFieldWriterTest : public ::testing::Test {
protected:
    LoaderKit kit{std::filesystem::path()};
    rt::Scene scene{kit.services};
    rt::SceneObject& ship = scene.CreateObject("Ship");
    rt::SceneObject& gun = scene.CreateObject("Gun", &ship);
    Probe& probe = ship.AddBehaviour<Probe>();
};

TEST_F(JsonFieldWriterTest, WritesEveryKindOfFieldAsTheDumpShowsIt) {
    EnemyData grunt;
    grunt.SetName("Grunt");
    probe.flag = true;
    probe.count = -3;
    probe.speed = 0.3f;
    probe.label = "hi";
    probe.size = {1.5f, 2.0f};
    probe.home = {1.0f, 2.0f, 3.0f};
    probe.tint = {1.0f, 0.5f, 0.25f, 0.1f};
    probe.mood = Mood::Sleepy;
    probe.steps = {1, 2};
    probe.guns = {Gun{2.0f, {0.1f, 0.0f}}};
    probe.target = &gun;
    // A behaviour reference is written as the path of the object carrying it, hence "Ship" below.
    probe.buddy = &probe;
    // Only the name is set, with no template behind it, since the name is what gets written.
    probe.spawn.name = "Turret";
    probe.data.Set(&grunt);
    probe.icon = {"ship", 0};
    probe.sound.name = "zap";

    // Held as plain json, whose objects sort their keys, so the order of fields does not matter.
    // Numbers compare by value, so 2 here matches a written 2.0.
    const nlohmann::json expected = nlohmann::ordered_json::parse(R"({
        "flag": true, "count": -3, "speed": 0.3, "label": "hi", "size": [1.5, 2],
        "home": [1, 2, 3], "tint": [1, 0.5, 0.25, 0.1], "mood": "Sleepy", "steps": [1, 2],
        "guns": [{"rate": 2, "offset": [0.1, 0]}], "target": "Ship/Gun", "buddy": "Ship",
        "spawn": "Turret", "data": "Grunt", "icon": "ship", "sound": "zap"})");
    const nlohmann::json written = rt::WriteFields(probe);
    EXPECT_EQ(written, expected) << written.dump();
    // Floats in the float's shortest form, not the double nearest to it.
    EXPECT_EQ(written["speed"].dump(), "0.3");
    EXPECT_EQ(written["tint"].dump(), "[1.0,0.5,0.25,0.1]");
}

TEST_F(JsonFieldWriterTest, ReferencesThatHoldNothingAreNull) {
    probe.target = &gun;
    scene.Destroy(gun);
    // Destroy alone is not relied on: the removal step completes it, and target, which was never
    // reset by hand, must then read as empty.
    scene.RemovalStep();
    const nlohmann::json written = rt::WriteFields(probe);
    for (const char* field : {"target", "buddy", "spawn", "data", "icon", "sound"}) {
        EXPECT_TRUE(written[field].is_null()) << field;
    }
    // Fields that are not references keep their plain values: an enum its default's name, an empty
    // vector an empty array.
    EXPECT_EQ(written["mood"], "Calm");
    EXPECT_EQ(written["guns"], nlohmann::json::array());
}

TEST_F(JsonFieldWriterTest, ANumberThatIsNotFiniteIsNullNeverANumber) {
    probe.speed = std::numeric_limits<float>::quiet_NaN();
    probe.home = {std::numeric_limits<float>::infinity(), 1.0f, 0.0f};
    const std::string written = rt::WriteFields(probe).dump();
    EXPECT_NE(written.find("\"speed\":null"), std::string::npos) << written;
    // Only the infinite component becomes null, so the array keeps its three places.
    EXPECT_NE(written.find("\"home\":[null,1.0,0.0]"), std::string::npos) << written;
}

TEST_F(JsonFieldWriterTest, WritesAComponentsFields) {
    rt::Button button;
    button.target = &gun;
    button.method = "Fire";
    // Every field except target and method shows Button's default, so changing a default or adding
    // a field there means updating this text.
    EXPECT_EQ(rt::WriteFields(button), nlohmann::ordered_json::parse(R"({"target": "Ship/Gun",
        "method": "Fire", "intArgument": 0, "textArgument": "", "interactable": true,
        "pressedColor": [0.78, 0.78, 0.78, 1], "disabledColor": [0.78, 0.78, 0.78, 0.5],
        "focusable": true, "shortcuts": []})"));
}

}  // namespace
}  // namespace datatest
