#pragma once

#include <cstddef>
#include <cstdint>

namespace rt {

class Scene;
class SceneObject;
class GameBehaviour;

/// A handle to a scene object: its scene (by the scene's place in the process's table of
/// live scenes and that place's generation), the object's slot and that slot's generation.
/// It reads as empty once the object has been removed (from the frame after `Destroy`) and
/// once its scene, or the world holding the scene, has gone, so code keeps handles across
/// frames, never raw pointers, and a handle kept longer than its world is harmless.
template <class T = SceneObject>
class Ref;

template <>
class Ref<SceneObject> {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const SceneObject* object);

    SceneObject* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    SceneObject* operator->() const { return Get(); }
    SceneObject& operator*() const { return *Get(); }
    bool operator==(const Ref& other) const = default;

private:
    std::uint32_t _scene = 0;
    std::uint32_t _sceneGeneration = 0;  // 0: empty
    std::uint32_t _index = 0;
    std::uint32_t _generation = 0;
};

using ObjectRef = Ref<SceneObject>;

/// The untyped part of a handle to a behaviour: the object it sits on and which of the
/// object's behaviours it is. A behaviour lives exactly as long as its object.
class BehaviourRefBase {
public:
    /// The behaviour, or null when it is empty or its object has been removed.
    GameBehaviour* GetBehaviour() const { return _object ? _behaviour : nullptr; }
    /// Whether a behaviour may be held by this handle (its class matches the handle's type).
    bool Accepts(const GameBehaviour& behaviour) const { return _accepts(behaviour); }
    void Set(GameBehaviour* behaviour);

protected:
    using AcceptsFunction = bool (*)(const GameBehaviour&);
    explicit BehaviourRefBase(AcceptsFunction accepts) : _accepts(accepts) {}

private:
    ObjectRef _object;
    GameBehaviour* _behaviour = nullptr;
    AcceptsFunction _accepts;
};

/// A handle to a behaviour of type T.
template <class T>
class Ref : public BehaviourRefBase {
public:
    Ref() : BehaviourRefBase(&AcceptsT) {}
    Ref(std::nullptr_t) : Ref() {}
    Ref(T* behaviour) : Ref() { Set(behaviour); }

    T* Get() const { return static_cast<T*>(GetBehaviour()); }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

private:
    static bool AcceptsT(const GameBehaviour& behaviour) {
        return dynamic_cast<const T*>(&behaviour) != nullptr;
    }
};

}  // namespace rt
