#pragma once

// The miniature game scene with a real ship: its shots and slant shots clone small test
// templates, the pointer is driven in world points, and items and targets are cloned into
// the sky layer. Contacts are delivered by calling the hooks as the contact phase would.

#include <string>

#include "GameFixture.h"
#include "player/ItemSlantShotController.h"
#include "player/PlayerController.h"
#include "runtime/data/JsonFieldWriter.h"
#include "runtime/scene/Scene.h"

namespace gametest {

class ShipFixture : public GameFixture {
protected:
    explicit ShipFixture(Data data = Data::Test) : GameFixture(data) {}

    void SetUp() override {
        if (data == Data::Test) {
            LoadScene("ShipGame", 1, 1);
        } else {
            Load();
        }
    }

    rt::SceneObject& Ship() const { return Object("Player"); }
    game::PlayerController& Player() const {
        return *Ship().GetBehaviour<game::PlayerController>();
    }
    nlohmann::ordered_json ShipFields() const { return rt::WriteFields(Player()); }
    std::string Status() const { return ShipFields()["_status"]; }

    /// One frame, after which the pointer's pressed and released flags are spent.
    void Step() { Frame(); }
    /// Flies the first entry until steering has taken over, the finger up.
    void EnterPlay() {
        while (Status() != "Play") Step();
        TakeSounds();
    }
    void Press() { services.input.FingerDown(1, camera.WorldToScreen({0.0f, 0.0f, 0.0f})); }
    void Release() { services.input.FingerUp(1, services.input.PointerPosition()); }

    /// A pod for the slot of `direction`, drifting in the sky layer.
    rt::SceneObject& Pod(game::ItemSlantShotController::ShotDirection direction) {
        rt::SceneObject& pod = Spawn("ShipPod", {0.0f, 3.0f, 0.0f});
        pod.GetBehaviour<game::ItemSlantShotController>()->shotDirection = direction;
        return pod;
    }
    /// Touches the ship with every item: booster, rapid fire and the four pods.
    void CarryEverything() {
        using Direction = game::ItemSlantShotController::ShotDirection;
        Player().OnContact(Spawn("ShipBooster", {0.0f, 3.0f, 0.0f}));
        Player().OnContact(Spawn("ShipRapidFire", {0.0f, 3.0f, 0.0f}));
        for (Direction d : {Direction::FrontLeft, Direction::FrontRight, Direction::BackLeft,
                            Direction::BackRight}) {
            Player().OnContact(Pod(d));
        }
        TakeSounds();
    }

    int Score() const { return Fields()["_score"]; }
};

}  // namespace gametest
