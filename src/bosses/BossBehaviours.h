#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the behaviours of src/bosses/.
void RegisterBossBehaviours(rt::Registry& registry);

}  // namespace game
