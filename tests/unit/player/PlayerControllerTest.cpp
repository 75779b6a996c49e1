#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "player/PlayerBehaviours.h"
#include "player/PlayerController.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "screens/OptionsManager.h"

namespace {

using game::PlayerController;

// Powers of two keep every step of the climb and the drags exact in float.
constexpr float Frame = 1.0f / 64.0f;

// Stands in for the game controller, which puts the ship at the bottom of the playfield on
// the scene's first frame, before the ship's own Tick.
class BottomPlacer final : public rt::GameBehaviour {
public:
    void Tick() override {
        if (_placed) return;
        _placed = true;
        OwnerScene().Find("Player")->SetPosition({0.0f, -8.0f, 0.0f});
    }

private:
    bool _placed = false;
};

// Writes one field of a behaviour by name, as the code of the contacts and shots will.
template <class T>
class FieldSetter final : public rt::FieldVisitorBase {
public:
    FieldSetter(std::string name, T value) : _name(std::move(name)), _value(value) {}
    using rt::FieldVisitorBase::Value;
    void Value(T& field) override {
        if (_inside) field = _value;
    }

protected:
    bool EnterField(std::string_view name) override {
        _inside = name == _name;
        return _inside;
    }
    void LeaveField() override { _inside = false; }

private:
    std::string _name;
    T _value;
    bool _inside = false;
};

class PlayerControllerTest : public ::testing::Test {
protected:
    PlayerControllerTest() {
        services.registry = &registry;
        services.camera = &camera;
        registry.Add<BottomPlacer>("BottomPlacer");
        game::RegisterPlayerBehaviours(registry);
        scene.CreateObject("GameManager").AddBehaviour<BottomPlacer>();
        ship = &scene.CreateObject("Player");
        ship->SetPosition({1.0f, 3.0f, 0.0f});
        player = &ship->AddBehaviour<PlayerController>();
    }

    void Step() {
        services.clock.Advance(Frame);
        scene.BeginStep();
        scene.TickStep();
        scene.RemovalStep();
        services.input.EndFrame();
    }
    void Steps(int count) {
        for (int i = 0; i < count; ++i) Step();
    }
    // Flies the entry until steering has taken over.
    void EnterPlay() {
        while (Status() != "Play") Step();
    }

    // Pointer events for the next frame, at world points (the camera shows 60 pixels a unit).
    void Press(rt::Vec3 world) { services.input.FingerDown(1, camera.WorldToScreen(world)); }
    void MoveTo(rt::Vec3 world) { services.input.FingerMove(1, camera.WorldToScreen(world)); }
    void Release() { services.input.FingerUp(1, services.input.PointerPosition()); }

    nlohmann::ordered_json Fields() const { return rt::WriteFields(*player); }
    std::string Status() const { return Fields()["_status"]; }
    template <class T>
    void Set(const std::string& name, T value) {
        FieldSetter<T> setter(name, value);
        player->VisitFields(setter);
    }

    rt::Registry registry;
    rt::Camera camera;
    rt::Services services;
    rt::Scene scene{services};
    rt::SceneObject* ship = nullptr;
    PlayerController* player = nullptr;
};

void ExpectAt(const rt::SceneObject& object, float x, float y) {
    EXPECT_FLOAT_EQ(object.Position().x, x);
    EXPECT_FLOAT_EQ(object.Position().y, y);
    EXPECT_FLOAT_EQ(object.Position().z, 0.0f);
}

TEST_F(PlayerControllerTest, StartsInTheEntryWithNormalGainAndInterval) {
    const auto fields = Fields();
    EXPECT_EQ(fields["_status"], "AutoPlay");
    EXPECT_EQ(fields["_moveSpeed"], 1.25f);
    EXPECT_EQ(fields["_shotInterval"], 0.125f);
    EXPECT_EQ(fields["_shotDelta"], 0.125f);
    EXPECT_EQ(fields["_shotTrigger"], false);
    EXPECT_EQ(fields["_beforeWorldPoint"], nlohmann::json::array({0.0f, 0.0f, 0.0f}));
}

TEST_F(PlayerControllerTest, ClimbsFromTheBottomAndStartsSteeringAtMinusTwo) {
    Step();
    ExpectAt(*ship, 0.0f, -8.0f + 5.0f * Frame);

    // 1.2 s at 5 units a second: the 77th frame of 1/64 s is the first at y >= -2.
    Steps(75);
    EXPECT_EQ(Status(), "AutoPlay");
    ExpectAt(*ship, 0.0f, -8.0f + 76.0f * 5.0f * Frame);
    Step();
    EXPECT_EQ(Status(), "Play");
    ExpectAt(*ship, 0.0f, -8.0f + 77.0f * 5.0f * Frame);

    // Steering has taken over: the ship no longer climbs by itself.
    Steps(10);
    ExpectAt(*ship, 0.0f, -8.0f + 77.0f * 5.0f * Frame);
}

TEST_F(PlayerControllerTest, EntryIgnoresTheFinger) {
    Step();
    Press({2.0f, 0.0f, 0.0f});
    Step();
    MoveTo({-3.0f, 1.0f, 0.0f});
    Step();
    EXPECT_FLOAT_EQ(ship->Position().x, 0.0f);
    EXPECT_EQ(Fields()["_shotTrigger"], false);
}

TEST_F(PlayerControllerTest, FrozenClockHoldsTheEntry) {
    Step();
    const rt::Vec3 before = ship->Position();
    services.clock.SetTimeScale(0.0f);
    Steps(200);
    EXPECT_EQ(ship->Position(), before);
    EXPECT_EQ(Status(), "AutoPlay");
    services.clock.SetTimeScale(1.0f);
    Step();
    EXPECT_FLOAT_EQ(ship->Position().y, before.y + 5.0f * Frame);
}

TEST_F(PlayerControllerTest, DragMovesByTheGainAndThePressFrameNever) {
    struct Case {
        float gain;
        const char* name;
    };
    for (const Case c : {Case{1.25f, "normal"}, Case{1.5f, "booster"}}) {
        SCOPED_TRACE(c.name);
        EnterPlay();
        Set("_moveSpeed", c.gain);
        const rt::Vec3 start = ship->Position();

        Press({3.0f, 2.0f, 0.0f});
        Step();
        EXPECT_EQ(ship->Position(), start);
        EXPECT_EQ(Fields()["_shotTrigger"], true);

        MoveTo({4.0f, 2.0f, 0.0f});
        Step();
        ExpectAt(*ship, start.x + c.gain, start.y);
        MoveTo({4.0f, 1.0f, 0.0f});
        Step();
        ExpectAt(*ship, start.x + c.gain, start.y - c.gain);

        // A finger that stays still leaves the ship where it is.
        Step();
        ExpectAt(*ship, start.x + c.gain, start.y - c.gain);

        Release();
        Step();
        ship->SetPosition({0.0f, -2.0f, 0.0f});
    }
}

TEST_F(PlayerControllerTest, MoveRangeHoldsWhileTheAnchorFollowsTheFinger) {
    EnterPlay();
    ship->SetPosition({0.0f, 0.0f, 0.0f});
    Press({0.0f, 0.0f, 0.0f});
    Step();

    struct Case {
        rt::Vec3 finger;
        float x, y;
    };
    // Each row is the finger's next world point and where the ship must stand after it.
    const Case cases[] = {
        {{4.0f, 0.0f, 0.0f}, 3.5f, 0.0f},    // 5 units right, held at the edge
        {{3.0f, 0.0f, 0.0f}, 2.25f, 0.0f},   // back 1 unit: back 1.25 at once
        {{-4.0f, 0.0f, 0.0f}, -3.5f, 0.0f},  // far left
        {{-4.0f, 6.0f, 0.0f}, -3.5f, 6.0f},  // y holds after x, both at their edges
        {{-3.0f, 5.0f, 0.0f}, -2.25f, 4.75f},   {{-3.0f, -6.0f, 0.0f}, -2.25f, -6.0f},
        {{-3.0f, -5.0f, 0.0f}, -2.25f, -4.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "finger " << c.finger.x << ", " << c.finger.y);
        MoveTo(c.finger);
        Step();
        ExpectAt(*ship, c.x, c.y);
    }
}

TEST_F(PlayerControllerTest, FingerHeldFromTheEntryDoesNotJumpTheShip) {
    Press({-2.0f, 3.0f, 0.0f});
    Step();
    while (Status() != "Play") {
        MoveTo({ship->Position().y, 3.0f, 0.0f});
        Step();
    }
    EXPECT_FLOAT_EQ(ship->Position().x, 0.0f);
    const rt::Vec3 start = ship->Position();

    // The first held frame of steering anchors on the finger wherever it is now.
    MoveTo({1.0f, -1.0f, 0.0f});
    Step();
    EXPECT_EQ(ship->Position(), start);
    EXPECT_EQ(Fields()["_shotTrigger"], true);

    MoveTo({2.0f, -1.0f, 0.0f});
    Step();
    ExpectAt(*ship, start.x + 1.25f, start.y);
}

TEST_F(PlayerControllerTest, ReleasePresetsTheVolleyTimer) {
    EnterPlay();
    Set("_shotInterval", 0.083f);
    Press({0.0f, 0.0f, 0.0f});
    Step();
    Set("_shotDelta", 0.02f);
    Release();
    Step();
    auto fields = Fields();
    EXPECT_EQ(fields["_shotTrigger"], false);
    EXPECT_FLOAT_EQ(fields["_shotDelta"].get<float>(), 0.083f);

    // With no finger at all nothing is asked for or preset.
    Set("_shotDelta", 0.02f);
    Step();
    fields = Fields();
    EXPECT_EQ(fields["_shotTrigger"], false);
    EXPECT_FLOAT_EQ(fields["_shotDelta"].get<float>(), 0.02f);
}

TEST_F(PlayerControllerTest, RapidFireIsTheRapidIntervalGivenOrTakenTheLastBits) {
    EXPECT_FALSE(player->ItemRapidFire());
    Set("_shotInterval", 0.083f);
    EXPECT_TRUE(player->ItemRapidFire());
    Set("_shotInterval", std::nextafter(0.083f, 1.0f));
    EXPECT_TRUE(player->ItemRapidFire());
    Set("_shotInterval", 0.0831f);
    EXPECT_FALSE(player->ItemRapidFire());
}

TEST_F(PlayerControllerTest, SlotEmptiesTheFrameAfterItsObjectIsRemoved) {
    using Slot = bool (PlayerController::*)() const;
    struct Case {
        const char* field;
        Slot slot;
    };
    const Case cases[] = {
        {"_itemBooster", &PlayerController::ItemBooster},
        {"_itemSlantShotFrontLeft", &PlayerController::ItemSlantShotFrontLeft},
        {"_itemSlantShotFrontRight", &PlayerController::ItemSlantShotFrontRight},
        {"_itemSlantShotBackLeft", &PlayerController::ItemSlantShotBackLeft},
        {"_itemSlantShotBackRight", &PlayerController::ItemSlantShotBackRight},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_FALSE((player->*c.slot)());
        rt::SceneObject& item = scene.CreateObject("Item", ship);
        Set(c.field, rt::ObjectRef(&item));
        EXPECT_TRUE((player->*c.slot)());
        for (const Case& other : cases) {
            if (other.slot != c.slot) {
                EXPECT_FALSE((player->*other.slot)());
            }
        }
        scene.Destroy(item);
        EXPECT_TRUE((player->*c.slot)());
        Step();
        EXPECT_FALSE((player->*c.slot)());
    }
}

// Keys and the pad: 7 units a second (the move range's width a second), 7/64 a frame.
constexpr float KeyStep = 7.0f * Frame;

TEST_F(PlayerControllerTest, KeysAndThePadSteerAtASteadySpeedKeptInTheRange) {
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        float gain;
        float dx, dy;
    };
    const float diagonal = KeyStep / std::sqrt(2.0f);
    const Case cases[] = {
        {"right", {"Right"}, 1.25f, KeyStep, 0.0f},
        {"WASD", {"A", "W"}, 1.25f, -diagonal, diagonal},
        {"both arrows of a pair", {"Left", "Right", "Down"}, 1.25f, 0.0f, -KeyStep},
        {"shift", {"Right", "Left Shift"}, 1.25f, KeyStep / 2.0f, 0.0f},
        {"booster", {"S"}, 1.5f, 0.0f, -KeyStep * 1.2f},
    };
    EnterPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->SetPosition({0.0f, 0.0f, 0.0f});
        Set("_moveSpeed", c.gain);
        for (const char* key : c.keys) services.input.KeyDown(key);
        Steps(4);
        ExpectAt(*ship, 4.0f * c.dx, 4.0f * c.dy);
        for (const char* key : c.keys) services.input.KeyUp(key);
        Step();
        ExpectAt(*ship, 4.0f * c.dx, 4.0f * c.dy);
        EXPECT_EQ(Fields()["_steeredBy"], "Keys");
    }

    // A second of a key crosses the range and holds at its edge.
    ship->SetPosition({-3.5f, 0.0f, 0.0f});
    Set("_moveSpeed", 1.25f);
    services.input.KeyDown("Right");
    Steps(63);
    EXPECT_LT(ship->Position().x, 3.5f);
    Steps(10);
    ExpectAt(*ship, 3.5f, 0.0f);
}

TEST_F(PlayerControllerTest, ThePadsStickSteersByItsTiltBeyondTheDeadZone) {
    struct Case {
        const char* name;
        float x, y;
        float dx, dy;
    };
    const Case cases[] = {
        {"resting", 0.15f, -0.1f, 0.0f, 0.0f},
        {"half way past the dead zone", 0.6f, 0.0f, KeyStep / 2.0f, 0.0f},
        {"full up", 0.0f, -1.0f, 0.0f, KeyStep},
        {"beyond full in a corner", -1.0f, 1.0f, -KeyStep / std::sqrt(2.0f),
         -KeyStep / std::sqrt(2.0f)},
    };
    EnterPlay();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ship->SetPosition({0.0f, 0.0f, 0.0f});
        services.input.SetPadAxis(rt::PadAxis::LeftX, c.x);
        services.input.SetPadAxis(rt::PadAxis::LeftY, c.y);
        Step();
        EXPECT_NEAR(ship->Position().x, c.dx, 1e-6f);
        EXPECT_NEAR(ship->Position().y, c.dy, 1e-6f);
    }
    services.input.ReleasePad();
    ship->SetPosition({0.0f, 0.0f, 0.0f});
    services.input.SetPadButton(rt::PadButton::DpadLeft, true);
    Step();
    ExpectAt(*ship, -KeyStep, 0.0f);
    EXPECT_EQ(Fields()["_steeredBy"], "Pad");
}

TEST_F(PlayerControllerTest, FireButtonsFireAndKeysOrThePadFireByThemselvesWithAutoFire) {
    EnterPlay();
    // Without a game controller no volley goes off to spend the wish, so it is spent here.
    const auto trigger = [this] {
        Set("_shotTrigger", false);
        Step();
        return Fields()["_shotTrigger"].get<bool>();
    };
    // Never steered: only a fire button asks for a volley.
    EXPECT_FALSE(trigger());
    services.input.KeyDown("Z");
    EXPECT_TRUE(trigger());
    services.input.KeyUp("Z");
    services.input.SetPadAxis(rt::PadAxis::RightTrigger, 0.4f);
    EXPECT_FALSE(trigger());
    services.input.SetPadAxis(rt::PadAxis::RightTrigger, 0.5f);
    EXPECT_TRUE(trigger());
    services.input.ReleasePad();

    // Steered by a key, it fires all the time, as while a finger is down.
    services.input.KeyDown("Up");
    Step();
    services.input.KeyUp("Up");
    EXPECT_TRUE(trigger());
    EXPECT_TRUE(trigger());
    game::OptionsManager::Instance(services).SetAutoFire(false);
    EXPECT_FALSE(trigger());
    game::OptionsManager::Instance(services).SetAutoFire(true);
    EXPECT_TRUE(trigger());

    // A finger's drag takes the ship back; auto-fire ends with it.
    Press({0.0f, 0.0f, 0.0f});
    Step();
    MoveTo({0.5f, 0.0f, 0.0f});
    Step();
    Release();
    EXPECT_FALSE(trigger());
    EXPECT_EQ(Fields()["_steeredBy"], "Pointer");
    EXPECT_FALSE(trigger());
}

TEST_F(PlayerControllerTest, KeysAndAFingerTakeTurnsAndNeitherMakesTheShipJump) {
    EnterPlay();
    ship->SetPosition({0.0f, 0.0f, 0.0f});
    Press({2.0f, 2.0f, 0.0f});
    Step();
    // Keys while the finger is held and still: only the keys move the ship.
    services.input.KeyDown("Right");
    Steps(2);
    services.input.KeyUp("Right");
    ExpectAt(*ship, 2.0f * KeyStep, 0.0f);
    // The finger goes on from where it was.
    MoveTo({3.0f, 2.0f, 0.0f});
    Step();
    ExpectAt(*ship, 2.0f * KeyStep + 1.25f, 0.0f);
    Release();
    Step();
    // A new touch after the keys only anchors.
    services.input.KeyDown("Down");
    Step();
    services.input.KeyUp("Down");
    const rt::Vec3 before = ship->Position();
    Press({-3.0f, -5.0f, 0.0f});
    Step();
    EXPECT_EQ(ship->Position(), before);
}

}  // namespace
