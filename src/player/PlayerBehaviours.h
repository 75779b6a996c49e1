#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the behaviours and data assets of src/player/.
void RegisterPlayerBehaviours(rt::Registry& registry);

}  // namespace game
