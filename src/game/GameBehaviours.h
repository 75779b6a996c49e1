#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the behaviours and data assets of src/game/.
void RegisterGameBehaviours(rt::Registry& registry);

}  // namespace game
