#pragma once

#include <string>
#include <vector>

#include "bosses/BossCannon.h"
#include "runtime/scene/TemplateRef.h"

namespace rt {
class FieldVisitor;
class SceneObject;
}  // namespace rt

namespace game {

/// The plasma cannon of Boss4 and Boss8: a warning pair shown below the boss, then a burst
/// of 13 rows of two pieces, a row at most every frame and at least PlasmaCannonInterval
/// apart, laid one unit lower each time from two units below the boss. The first row stands
/// 1.75 apart about the boss; from there each line wanders sideways by a random step a row.
/// The pieces are laid in the boss's parent (the sky layer) and stay where they were laid.
/// Each kind holds one burst and lists the burst's fields among its own, in its own order.
class PlasmaCannonBurst final : public BossCannon {
public:
    static constexpr float PlasmaCannonInterval = 0.025f;
    /// How long the warning shows before the burst starts.
    static constexpr float WarningTime = 0.6f;

    /// Lists `_plasmaCannonTemplate` and `_plasmaCannonPreliminaryTemplate`.
    void VisitTemplates(rt::FieldVisitor& v);
    /// Lists the running burst: `_plasmaCannonFire` to `_plasmaCannonPositionY`.
    void VisitBurst(rt::FieldVisitor& v);

    void InstantiatePreliminary(rt::SceneObject& boss) const override;
    bool Warn(rt::Services& runtime, float& delta, float deltaTime) const override;
    /// Starts a burst whose first row comes with this frame's Progress.
    void Start() override;
    /// A row when the interval has passed, and the end of the burst after its last row.
    void Progress(rt::SceneObject& boss, float deltaTime) override;

    /// A piece needs its PlasmaCannonController, the warning to remove itself.
    std::vector<std::string> TemplateProblems() const override;

private:
    /// Lays the next row: the first pair about the boss, or a step of each line.
    void ShootPlasmaCannon(rt::SceneObject& boss);
    /// Lays one piece of a line a random step beside `baseX` at height `y` in the boss's
    /// parent, flipped by the way it stepped; returns the step.
    float InstantiatePlasmaCannon(rt::SceneObject& boss, float baseX, float y) const;
    /// Clones a piece into `parent` at (x, y) relative to it, flipped or not.
    void PlacePiece(rt::SceneObject& parent, float x, float y, bool flipX) const;

    rt::TemplateRef _plasmaCannonTemplate;
    rt::TemplateRef _plasmaCannonPreliminaryTemplate;
    bool _plasmaCannonFire = false;
    float _plasmaCannonDelta = 0.0f;
    float _plasmaCannonY = 0.0f;
    float _plasmaCannonLeftX = 0.0f;
    float _plasmaCannonRightX = 0.0f;
    float _plasmaCannonPositionY = 0.0f;
};

}  // namespace game
