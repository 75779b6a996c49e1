/*
 * Names a scene object by index and generation, for its scene and for its slot, so a reference
 * outliving either resolves to null.
 */
#include "runtime/scene/Ref.h"

#include "runtime/scene/Scene.h"
#include "scene/SceneTable.h"

namespace rt {

Ref<SceneObject>::Ref(const SceneObject* object) {
    if (object == nullptr) return;
    const Scene& scene = *object->_scene;
    _scene = scene._tableIndex;
    _sceneGeneration = scene._tableGeneration;
    _index = object->_slot;
    _generation = scene._slots[_index].generation;
}

SceneObject* Ref<SceneObject>::Get() const {
    const Scene* scene = SceneTable::Find({_scene, _sceneGeneration});
    if (scene == nullptr) return nullptr;
    // Freed slots stay in the scene's list, so the index remains in range and the generation tells
    // a reused slot apart.
    const auto& slot = scene->_slots[_index];
    return slot.generation == _generation ? slot.object.get() : nullptr;
}

void BehaviourRefBase::Set(GameBehaviour* behaviour) {
    _behaviour = behaviour;
    _object = behaviour != nullptr ? ObjectRef(&behaviour->Object()) : ObjectRef();
}

}  // namespace rt
