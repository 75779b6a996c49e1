#pragma once

// The two steps that the wave cannon and the plasma cannon share: the warning that a boss
// shows before either fires, timed and ended with the cannon's sound, and the pair of
// clones that a boss carries below itself, one on each side (the warnings, and the wave
// cannon's segments).

#include <optional>

#include "runtime/core/Vec3.h"
#include "screens/AudioManager.h"

namespace rt {
class SceneObject;
struct Services;
struct TemplateRef;
}  // namespace rt

namespace game {

/// One frame of a warning of `warningTime` seconds timed by `delta`: true on the frame it
/// ends, when `soundEffect` plays and `delta` is back at 0.
bool WarningEnds(rt::Services& runtime, float& delta, float deltaTime, float warningTime,
                 AudioManager::SoundEffect soundEffect);
/// Clones `weapon` twice as children of `boss`, placed at the world positions
/// (wx + offset.x, wy + offset.y) and then (wx - offset.x, wy + offset.y) about the boss's
/// world position, each given the sprite sorting order `order` first when there is one.
void InstantiatePairBelow(rt::SceneObject& boss, const rt::TemplateRef& weapon, rt::Vec2 offset,
                          std::optional<int> order = std::nullopt);

}  // namespace game
