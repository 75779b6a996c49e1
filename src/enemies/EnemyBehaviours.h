#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the behaviours and data assets of src/enemies/.
void RegisterEnemyBehaviours(rt::Registry& registry);

}  // namespace game
