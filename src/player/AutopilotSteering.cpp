#include "player/AutopilotSteering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string_view>

#include "enemies/GroundManager.h"
#include "game/GameManager.h"
#include "player/PlayerController.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/TriggerShape.h"
#include "screens/SkyManager.h"

namespace game {
namespace {

// How far a hand moves the ship in a second, and the places it weighs each frame: steps
// from the ship's place in x and y, in world units.
constexpr float HandSpeed = 3.0f;
constexpr float StepsX[] = {-1.2f, -0.6f, -0.3f, 0.0f, 0.3f, 0.6f, 1.2f};
constexpr float StepsY[] = {-0.9f, -0.45f, 0.0f, 0.45f, 0.9f};
// The moments ahead at which every threat is looked for, and how much a near miss then
// counts: the nearer the moment, the surer the prediction.
constexpr float LookAhead[] = {0.0f, 0.1f, 0.2f, 0.35f, 0.5f, 0.7f, 0.9f};
constexpr float LookWeight[] = {6.0f, 4.0f, 3.0f, 2.0f, 1.5f, 1.0f, 0.7f};
// The ship's own radius and the room it keeps around it.
constexpr float ShipRadius = 0.3f;
constexpr float Room = 0.25f;
// Threats farther than this from the ship cannot reach it within the look-ahead.
constexpr float SightRange = 6.0f;
// What a place is worth: under a target, near an item, low on the screen, and close by.
constexpr float AimWeight = 0.5f;
constexpr float ItemWeight = 1.0f;
constexpr float HomeY = -4.5f;
constexpr float HomeWeight = 0.15f;
constexpr float StillWeight = 0.05f;
constexpr float DangerWeight = 10.0f;

bool IsThreat(std::string_view tag) {
    return tag == "Bullet" || tag == "Enemy" || tag == "Obstacle" || tag == "BossShield" ||
           tag == "BossCore";
}
bool IsTarget(std::string_view tag) {
    return tag == "Enemy" || tag == "GroundEnemy" || tag == "BossShield" || tag == "BossCore";
}
bool IsItem(std::string_view tag) {
    return tag == "ItemBooster" || tag == "ItemRapidFire" || tag == "ItemSlantShot";
}

float Length(rt::Vec2 v) {
    return std::hypot(v.x, v.y);
}

rt::Vec2 Turned(rt::Vec2 v, float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

rt::Vec3 AutopilotSteering::Finger(const rt::Scene& scene, const rt::SceneObject& ship,
                                   float moveSpeed, float dt) {
    const rt::Vec3 at = ship.Position();
    if (!_fingerPlaced) {
        _finger = {at.x, at.y, rt::Camera::Z};
        _fingerPlaced = true;
    }
    if (dt <= 0.0f) return _finger;
    Look(scene, at.x, at.y, dt);

    const rt::Vec2 here{at.x, at.y};
    rt::Vec2 best = here;
    float bestCost = std::numeric_limits<float>::max();
    for (float stepX : StepsX) {
        for (float stepY : StepsY) {
            const rt::Vec2 place{std::clamp(here.x + stepX, -PlayerController::MoveRangeX,
                                            PlayerController::MoveRangeX),
                                 std::clamp(here.y + stepY, -PlayerController::MoveRangeY,
                                            PlayerController::MoveRangeY)};
            const float cost = DangerWeight * Danger(here, place) - Appeal(place, here);
            if (cost < bestCost) {
                bestCost = cost;
                best = place;
            }
        }
    }
    rt::Vec2 move = best - here;
    const float reach = HandSpeed * dt;
    if (const float length = Length(move); length > reach) move = move * (reach / length);
    _finger += rt::Vec3{move.x, move.y, 0.0f} / moveSpeed;
    return _finger;
}

void AutopilotSteering::Look(const rt::Scene& scene, float shipX, float shipY, float dt) {
    _threats.clear();
    _item.Reset();
    _target.Reset();
    _lastCentres.swap(_centres);
    _centres.clear();
    // The sky holds everything airborne; a stage's ground holds its turrets and obstacles
    // as direct children.
    const GameManager* game = GameManager::Instance(scene.Runtime());
    if (const rt::SceneObject* sky = game != nullptr ? game->SkyManager() : nullptr) {
        const float rate =
            sky->GetBehaviour<SkyManager>() != nullptr ? SkyManager::WidthRate : 0.0f;
        const auto seeTree = [&](const rt::SceneObject& top, auto& self) -> void {
            See(top, rate, shipX, shipY, dt);
            for (const rt::SceneObject* child : top.Children()) self(*child, self);
        };
        for (const rt::SceneObject* child : sky->Children()) seeTree(*child, seeTree);
    }
    for (const rt::SceneObject* root : scene.Roots()) {
        for (const rt::SceneObject* child : root->Children()) {
            const GroundManager* ground = child->GetBehaviour<GroundManager>();
            if (ground == nullptr) continue;
            for (const rt::SceneObject* onGround : child->Children()) {
                See(*onGround, ground->WidthRate(), shipX, shipY, dt);
            }
        }
    }
}

void AutopilotSteering::See(const rt::SceneObject& object, float rate, float shipX, float shipY,
                            float dt) {
    const std::string_view tag = object.Tag();
    if (!object.ActiveInHierarchy() || object.IsBeingRemoved()) return;
    const rt::Vec3 position = object.Position();
    const LayerPoint point{{position.x + shipX * rate, position.y}, rate};
    const rt::Vec2 ship{shipX, shipY};
    const bool onScreen = position.y < GameManager::BorderY && position.y > -GameManager::BorderY;
    if (IsItem(tag) && onScreen) {
        _item.Offer(point, Length(point.OnScreen(shipX) - ship));
        return;
    }
    if (IsTarget(tag) && onScreen && position.y > shipY) {
        _target.Offer(point, std::fabs(point.OnScreen(shipX).x - shipX));
    }
    const rt::TriggerShape* shape = object.Shape();
    if (!IsThreat(tag) || shape == nullptr || !shape->enabled) return;

    const rt::Vec3 scale = object.LossyScale();
    const float rotation = object.Rotation();
    Threat threat;
    threat.centre = point;
    threat.centre.place =
        point.place + Turned({shape->offset.x * scale.x, shape->offset.y * scale.y}, rotation);
    if (shape->kind == rt::TriggerShape::Kind::Box) {
        threat.box = true;
        threat.axis = Turned({1.0f, 0.0f}, rotation);
        threat.half = {0.5f * std::fabs(shape->size.x * scale.x),
                       0.5f * std::fabs(shape->size.y * scale.y)};
    } else {
        const float radius = shape->radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
        threat.half = {radius, radius};
    }
    // A box's corners are its farthest points; the margin keeps rounding on the safe side.
    threat.reach = (threat.box ? Length(threat.half) : threat.half.x) + ShipRadius + Room + 0.01f;
    _centres[object.Serial()] = threat.centre.place;
    // Out of sight it cannot reach the ship within the look-ahead; its place is still kept
    // so that its velocity is known once it comes near.
    const rt::Vec2 now = threat.centre.OnScreen(shipX);
    if (Length(now - ship) - std::max(threat.half.x, threat.half.y) > SightRange) return;
    if (const auto last = _lastCentres.find(object.Serial()); last != _lastCentres.end()) {
        threat.velocity = (threat.centre.place - last->second) * (1.0f / dt);
    }
    _threats.push_back(threat);
}

float AutopilotSteering::Danger(rt::Vec2 here, rt::Vec2 place) const {
    // The ship goes from here to the place at a hand's speed and then stays there.
    const float travel = Length(place - here) / HandSpeed;
    float danger = 0.0f;
    for (const Threat& threat : _threats) {
        for (std::size_t k = 0; k < std::size(LookAhead); ++k) {
            const float t = LookAhead[k];
            const float along = travel > 0.0f ? std::min(1.0f, t / travel) : 1.0f;
            const rt::Vec2 ship = here + (place - here) * along;
            LayerPoint ahead = threat.centre;
            ahead.place = ahead.place + threat.velocity * t;
            const rt::Vec2 centre = ahead.OnScreen(ship.x);
            // Most threats in sight are far from most places: a cheap test skips them.
            const rt::Vec2 d = ship - centre;
            if (d.x * d.x + d.y * d.y >= threat.reach * threat.reach) continue;
            const float gap = Gap(threat, centre, ship) - ShipRadius - Room;
            if (gap < 0.0f) danger += LookWeight[k] * (0.5f - gap);
        }
    }
    return danger;
}

float AutopilotSteering::Gap(const Threat& threat, rt::Vec2 centre, rt::Vec2 point) {
    const rt::Vec2 d = point - centre;
    if (!threat.box) return Length(d) - threat.half.x;
    // The point in the box's own axes, then its distance outside the box (or, inside, minus
    // its depth).
    const float localX = std::fabs(d.x * threat.axis.x + d.y * threat.axis.y) - threat.half.x;
    const float localY = std::fabs(-d.x * threat.axis.y + d.y * threat.axis.x) - threat.half.y;
    const float outside = Length({std::max(localX, 0.0f), std::max(localY, 0.0f)});
    return outside + std::min(std::max(localX, localY), 0.0f);
}

float AutopilotSteering::Appeal(rt::Vec2 place, rt::Vec2 here) const {
    float appeal = -HomeWeight * std::fabs(place.y - HomeY) - StillWeight * Length(place - here);
    // The item nearest to the ship draws it; without one, the target nearest above it in x.
    if (_item.point) {
        appeal -= ItemWeight * Length(_item.point->OnScreen(place.x) - place);
    } else if (_target.point) {
        appeal -= AimWeight * std::fabs(_target.point->OnScreen(place.x).x - place.x);
    }
    return appeal;
}

}  // namespace game
