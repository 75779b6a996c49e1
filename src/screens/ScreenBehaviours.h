#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the behaviours and data assets of src/screens/.
void RegisterScreenBehaviours(rt::Registry& registry);

}  // namespace game
