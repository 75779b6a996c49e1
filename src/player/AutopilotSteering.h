#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "runtime/core/Vec3.h"

namespace rt {
class Scene;
class SceneObject;
}  // namespace rt

namespace game {

/// The built-in player of unattended runs. Every frame it looks at what is around the ship
/// — bullets, enemies, boss parts and obstacles with the way each moved since the last
/// frame, the targets above and the items on offer — and picks, among the places the ship
/// can reach in a moment, the one that keeps clear of everything it sees coming while
/// lining the ship up under a target or over an item. It then moves its finger towards that
/// place no faster than a hand would. It only sees the scene, as a player sees the screen,
/// and is deterministic: the same run steers the same way.
///
/// The sky and the ground slide sideways against the ship (a layer sits at minus its rate
/// times the ship's x), so what it sees is kept in its layer's own frame: there a bullet
/// flies straight, and where it will be on screen depends on where the ship goes.
class AutopilotSteering final {
public:
    /// The finger's point in the world this frame, for a ship at `ship` that moves
    /// `moveSpeed` times the finger's way; `dt` is the frame time.
    rt::Vec3 Finger(const rt::Scene& scene, const rt::SceneObject& ship, float moveSpeed, float dt);

private:
    // A point in a sliding layer: its x as if the ship were at x 0, and the layer's rate.
    struct LayerPoint {
        rt::Vec2 place;
        float rate = 0.0f;

        /// Where it shows on screen while the ship is at `shipX`.
        rt::Vec2 OnScreen(float shipX) const { return {place.x - shipX * rate, place.y}; }
    };
    // A shape that would cost the ship a life, with its layer velocity; a box keeps its
    // axis and half sides, a circle its radius in `half.x`. Beyond `reach` from its centre
    // the ship's room is clear of it whatever the shape.
    struct Threat {
        LayerPoint centre;
        rt::Vec2 velocity;
        rt::Vec2 axis;
        rt::Vec2 half;
        bool box = false;
        float reach = 0.0f;
    };

    // The nearest of the points offered since the last reset; the first of equals stays.
    struct Nearest {
        std::optional<LayerPoint> point;
        float distance = 0.0f;

        void Offer(const LayerPoint& candidate, float candidateDistance) {
            if (point && candidateDistance >= distance) return;
            point = candidate;
            distance = candidateDistance;
        }
        void Reset() { point.reset(); }
    };

    void Look(const rt::Scene& scene, float shipX, float shipY, float dt);
    void See(const rt::SceneObject& object, float rate, float shipX, float shipY, float dt);
    /// How near the threats come to a ship that moves from `here` to `place`.
    float Danger(rt::Vec2 here, rt::Vec2 place) const;
    /// How far `point` lies outside a threat whose centre is at `centre`; negative inside.
    static float Gap(const Threat& threat, rt::Vec2 centre, rt::Vec2 point);
    /// What `place` is worth for a ship now at `here`.
    float Appeal(rt::Vec2 place, rt::Vec2 here) const;

    rt::Vec3 _finger;
    bool _fingerPlaced = false;
    std::vector<Threat> _threats;
    // The item nearest to the ship and the target above it nearest in x, this frame.
    Nearest _item;
    Nearest _target;
    // Where each threat's centre was in its layer in the last frame, by object serial.
    std::unordered_map<std::uint64_t, rt::Vec2> _lastCentres;
    std::unordered_map<std::uint64_t, rt::Vec2> _centres;
};

}  // namespace game
