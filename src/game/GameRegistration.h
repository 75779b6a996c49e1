#pragma once

#include <filesystem>

#include "runtime/world/World.h"

namespace rt {
class HitTesterKinds;
class Registry;
}  // namespace rt

namespace game {

/// Registers every behaviour and data asset of the game, folder by folder.
void RegisterGame(rt::Registry& registry);
/// Registers the game's UI hit testers.
void RegisterGameHitTesters(rt::HitTesterKinds& kinds);
/// The settings of a world that plays the game from `dataFolder`, its sounds included.
rt::WorldSettings GameWorldSettings(const std::filesystem::path& dataFolder);

}  // namespace game
