#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/core/Affine2.h"
#include "runtime/core/Vec3.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/SpriteRenderer.h"
#include "runtime/scene/TriggerShape.h"

namespace rt {

class Scene;

/// A node of the scene: name, tag, active flag, a transform relative to its parent, an
/// optional sprite and trigger shape, other components, and its behaviours. Objects are
/// created, cloned and removed only through their `Scene`.
class SceneObject {
public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return _tag == tag; }

    bool ActiveSelf() const { return _active; }
    /// Active, with every ancestor active too: an inactive parent hides its subtree.
    bool ActiveInHierarchy() const;
    void SetActive(bool active) { _active = active; }

    Vec3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Vec3 position) { _localPosition = position; }
    /// Degrees about z, counter-clockwise, relative to the parent.
    float LocalRotation() const { return _localRotation; }
    void SetLocalRotation(float degrees) { _localRotation = degrees; }
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale) { _localScale = scale; }

    Vec3 Position() const;
    void SetPosition(Vec3 world);
    float Rotation() const;
    void SetRotation(float worldDegrees);
    /// The world scale, as the lengths of the object's world axes.
    Vec3 LossyScale() const;
    Affine2 LocalToWorld() const;

    /// Moves by `v` along the object's own world-rotated axes (rotation only, not scale).
    void Translate(Vec3 v);
    /// Turns by `degrees` about z.
    void Rotate(float degrees) { _localRotation += degrees; }
    /// A world point in this object's frame: position, rotation and scale undone.
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 TransformPoint(Vec3 local) const;

    SceneObject* Parent() const { return _parent; }
    /// Makes this a child of `parent` (null: top level), keeping its world position,
    /// rotation and scale.
    void SetParent(SceneObject* parent);
    const std::vector<SceneObject*>& Children() const { return _children; }
    /// The first direct child named `name`.
    SceneObject* FindChild(std::string_view name) const;
    /// Names from the root, joined with "/".
    std::string Path() const;

    SpriteRenderer* Sprite() { return _sprite ? &*_sprite : nullptr; }
    const SpriteRenderer* Sprite() const { return _sprite ? &*_sprite : nullptr; }
    SpriteRenderer& AddSprite(SpriteRenderer sprite = {});
    /// Removes the sprite at the end of the frame.
    void RemoveSprite();

    TriggerShape* Shape() { return HasShape() ? &*_shape : nullptr; }
    const TriggerShape* Shape() const { return HasShape() ? &*_shape : nullptr; }
    TriggerShape& SetShape(TriggerShape shape);
    /// Removes the shape at the end of the frame; it stops taking part in contacts at once.
    void RemoveShape();

    template <class C>
    C* GetComponent() const;
    Component& AddComponent(std::unique_ptr<Component> component);
    template <class C>
    C& AddComponent(std::unique_ptr<C> component) {
        return static_cast<C&>(AddComponent(std::unique_ptr<Component>(std::move(component))));
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    const std::vector<std::unique_ptr<GameBehaviour>>& Behaviours() const { return _behaviours; }
    /// The first behaviour of type T on this object.
    template <class T>
    T* GetBehaviour() const;
    /// The first behaviour of type T on this object or its nearest ancestor that has one.
    template <class T>
    T* GetBehaviourInParent() const;
    /// Adds a registered behaviour made by code; its Init runs before this returns.
    template <class T>
    T& AddBehaviour();
    enum class InitTiming { Now, Later };
    /// Adds a behaviour. With `Now` its Init runs before this returns (in a live scene);
    /// `Later` is for builders that run Init themselves once the whole tree is in place.
    GameBehaviour& AddBehaviour(std::unique_ptr<GameBehaviour> behaviour,
                                InitTiming timing = InitTiming::Now);

    /// Whether any behaviour here handles `OnContact`.
    bool ListensForContacts() const { return _listeners > 0; }

    Scene& OwnerScene() const { return *_scene; }
    /// Unique for the process, in creation order: the dump's id.
    std::uint64_t Serial() const { return _serial; }
    /// Removal requested for this object or an ancestor; it goes at the end of the frame.
    bool IsBeingRemoved() const;

private:
    friend class Scene;
    friend class Ref<SceneObject>;
    SceneObject(Scene& scene, std::uint32_t slot, std::uint64_t serial, std::string name);

    bool HasShape() const { return _shape && !_removeShape; }

    Scene* _scene;
    std::uint32_t _slot;
    std::uint64_t _serial;
    std::string _name;
    std::string _tag = "Untagged";
    bool _active = true;
    bool _removeRequested = false;
    bool _removeSprite = false;
    bool _removeShape = false;
    Vec3 _localPosition;
    float _localRotation = 0.0f;
    Vec3 _localScale{1.0f, 1.0f, 1.0f};
    SceneObject* _parent = nullptr;
    std::vector<SceneObject*> _children;
    std::optional<SpriteRenderer> _sprite;
    std::optional<TriggerShape> _shape;
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<GameBehaviour>> _behaviours;
    int _listeners = 0;
};

template <class C>
C* SceneObject::GetComponent() const {
    for (const auto& component : _components) {
        if (auto* c = dynamic_cast<C*>(component.get())) return c;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetBehaviour() const {
    for (const auto& behaviour : _behaviours) {
        if (auto* b = dynamic_cast<T*>(behaviour.get())) return b;
    }
    return nullptr;
}

template <class T>
T* SceneObject::GetBehaviourInParent() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (T* b = o->GetBehaviour<T>()) return b;
    }
    return nullptr;
}

}  // namespace rt
