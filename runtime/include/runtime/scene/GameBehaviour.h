#pragma once

#include <cstddef>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Ref.h"

namespace rt {

struct BehaviourClass;
struct Services;
class Scene;
class SceneObject;

/// The base of every game controller: attached to one scene object, driven by the frame
/// loop through four hooks. Derived classes list their fields in `VisitFields` and keep
/// their hooks public (the registry tells listeners for contacts by their `OnContact`).
class GameBehaviour {
public:
    virtual ~GameBehaviour() = default;

    /// Runs when the object is created: as its scene loads (in file order), inside the clone
    /// call for a clone, or inside `AddBehaviour` for a behaviour added by code.
    virtual void Init() {}
    /// Runs once, before the first Tick, in the first frame in which the behaviour is enabled
    /// on an active object.
    virtual void Begin() {}
    /// Runs once per frame while enabled on an active object, after Begin.
    virtual void Tick() {}
    /// Runs when this object's trigger shape starts to overlap `other`'s.
    virtual void OnContact(SceneObject& other) { (void)other; }

    /// Lists the fields; derived classes call their base's first.
    virtual void VisitFields(FieldVisitor& visitor) { (void)visitor; }

    SceneObject& Object() const { return *_object; }
    Scene& OwnerScene() const;
    Services& Runtime() const;
    const BehaviourClass& Class() const { return *_class; }

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }
    bool HasBegun() const { return _begun; }

private:
    friend class Scene;
    friend class SceneObject;
    friend class Registry;

    void SetClass(const BehaviourClass& c) { _class = &c; }

    SceneObject* _object = nullptr;
    const BehaviourClass* _class = nullptr;
    bool _enabled = true;
    bool _begun = false;
    std::size_t _sceneIndex = 0;  // place in the scene's creation-order list
};

}  // namespace rt
