#pragma once

// The miniature game scene with a real ship and the three item templates, and the house
// advert services handed to fresh advert managers as the application does, so that the
// game-over panel's banner and video can be watched in the event log. The video service
// has a video ready one second after the managers are made; the world moves the services
// on by each frame's real time.

#include <string>
#include <vector>

#include "GameFixture.h"
#include "ads/AdsInitializer.h"
#include "ads/BannerAdManager.h"
#include "ads/VideoAdsManager.h"
#include "player/ItemSlantShotController.h"
#include "player/PlayerController.h"
#include "runtime/ads/AdServices.h"
#include "runtime/data/JsonFieldWriter.h"

namespace gametest {

class ItemsFixture : public GameFixture {
protected:
    using Direction = game::ItemSlantShotController::ShotDirection;

    explicit ItemsFixture(Data data = Data::Test) : GameFixture(data, HouseAds()) {
        game::AdsInitializer().OnLoad(services);
    }

    static rt::AdSettings HouseAds() {
        rt::AdSettings settings;
        settings.service = rt::AdSettings::Service::House;
        settings.video = {"1234567", "rewardedVideo"};
        settings.house = {0.5f, 1.0f, 3.0f, 1.5f};
        return settings;
    }

    void LoadItems(int difficulty = 1, int stage = 1) { LoadScene("ItemsGame", difficulty, stage); }

    rt::SceneObject& Ship() const { return Object("Player"); }
    game::PlayerController& Player() const {
        return *Ship().GetBehaviour<game::PlayerController>();
    }
    std::string ShipStatus() const { return rt::WriteFields(Player())["_status"]; }
    rt::SceneObject& Sky() const { return Object("SkyManager"); }

    /// `count` destroyed turrets, each with its ground explosion at (x, 2) in the sky layer.
    void DestroyTurrets(int count, float x = 1.0f) {
        for (int i = 0; i < count; ++i) manager->InstantiateGroundExplosion({x, 2.0f, 0.0f}, Sky());
    }
    /// The items drifting in the sky layer, by clone name.
    std::vector<rt::SceneObject*> Drifting() const {
        std::vector<rt::SceneObject*> items;
        for (rt::SceneObject* child : Sky().Children()) {
            if (child->Tag().starts_with("Item") && !child->IsBeingRemoved())
                items.push_back(child);
        }
        return items;
    }
    /// The ship touches every drifting item.
    void PickUpAll() {
        for (rt::SceneObject* item : Drifting()) Player().OnContact(*item);
        Frame();
    }
    /// A damaging contact from a bullet, as the contact phase delivers it.
    void HitShip() { Player().OnContact(Spawn("TestBullet", {0.0f, 0.0f, 0.0f})); }

    /// The advert events since the last call, as "banner request Bottom", "video show", ...
    std::vector<std::string> TakeAdEvents() {
        std::vector<std::string> lines;
        for (const nlohmann::ordered_json& e : services.events.TakeAll()) {
            const std::string type = e["type"];
            if (type != "banner" && type != "video") continue;
            std::string line = type + " " + e["op"].get<std::string>();
            if (e.contains("position")) line += " " + e["position"].get<std::string>();
            lines.push_back(line);
        }
        return lines;
    }

    rt::AdServices& ads = *services.ads;
};

}  // namespace gametest
