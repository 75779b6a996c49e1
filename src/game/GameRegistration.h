#pragma once

namespace rt {
class HitTesterKinds;
class Registry;
}  // namespace rt

namespace game {

/// Registers every behaviour and data asset of the game, folder by folder.
void RegisterGame(rt::Registry& registry);
/// Registers the game's UI hit testers.
void RegisterGameHitTesters(rt::HitTesterKinds& kinds);

}  // namespace game
