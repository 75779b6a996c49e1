#include "runtime/scene/Ref.h"

#include "runtime/scene/Scene.h"

namespace rt {

Ref<SceneObject>::Ref(const SceneObject* object) {
    if (object == nullptr) return;
    _scene = object->_scene;
    _index = object->_slot;
    _generation = _scene->_slots[_index].generation;
}

SceneObject* Ref<SceneObject>::Get() const {
    if (_scene == nullptr) return nullptr;
    const auto& slot = _scene->_slots[_index];
    return slot.generation == _generation ? slot.object.get() : nullptr;
}

void BehaviourRefBase::Set(GameBehaviour* behaviour) {
    _behaviour = behaviour;
    _object = behaviour != nullptr ? ObjectRef(&behaviour->Object()) : ObjectRef();
}

}  // namespace rt
