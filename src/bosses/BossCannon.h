#pragma once

#include <string>
#include <vector>

namespace rt {
class SceneObject;
struct Services;
}  // namespace rt

namespace game {

/// A cannon that a boss fires after showing its warning (the wave cannon's stream, the
/// plasma cannon's burst), as the phases of an attack cycle drive it. A cannon keeps the
/// state of its running stream or burst; the boss keeps the warning's timer.
class BossCannon {
public:
    virtual ~BossCannon() = default;

    /// Shows the warning pair below `boss`.
    virtual void InstantiatePreliminary(rt::SceneObject& boss) const = 0;
    /// One frame of the warning timed by the boss's `delta`: true on the frame it ends,
    /// when the cannon sounds in the world of `runtime` and `delta` is back at 0.
    virtual bool Warn(rt::Services& runtime, float& delta, float deltaTime) const = 0;
    /// Starts firing from this frame's Progress on; a cannon still firing goes on unchanged.
    virtual void Start() = 0;
    /// One frame of firing below `boss`, if the cannon is firing.
    virtual void Progress(rt::SceneObject& boss, float deltaTime) = 0;

    /// What the cannon's templates lack for the load check.
    virtual std::vector<std::string> TemplateProblems() const = 0;

protected:
    BossCannon() = default;
    BossCannon(const BossCannon&) = default;
    BossCannon& operator=(const BossCannon&) = default;
};

}  // namespace game
