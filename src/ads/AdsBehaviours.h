#pragma once

namespace rt {
class Registry;
}

namespace game {

/// Registers the data assets of src/ads/.
void RegisterAdsBehaviours(rt::Registry& registry);

}  // namespace game
