/*
 * Reaches the scene and its services through the owning object, which must be set.
 */
#include "runtime/scene/GameBehaviour.h"

#include "runtime/scene/Scene.h"

namespace rt {

Scene& GameBehaviour::OwnerScene() const {
    return _object->OwnerScene();
}

Services& GameBehaviour::Runtime() const {
    return OwnerScene().Runtime();
}

}  // namespace rt
