#pragma once

#include <memory>

namespace rt {

class FieldVisitor;
class SceneObject;

/// A part of a scene object that is not a behaviour and has no hooks: an audio source, a
/// UI element. It is copied with its object on clone; its fields are listed once, for the
/// loader, the remapping of references on clone and the state dump.
class Component {
public:
    virtual ~Component() = default;

    /// The name of the kind as data spells it ("AudioSource", "Button").
    virtual const char* Kind() const = 0;
    virtual std::unique_ptr<Component> Clone() const = 0;
    virtual void VisitFields(FieldVisitor& visitor) = 0;
    /// Runs when the component joins `object`: added to it, or copied with a clone of it.
    virtual void OnAttached(SceneObject& object) { (void)object; }
};

}  // namespace rt
