#pragma once

// The scene owns every object of the running game in slots with generations, so handles
// to removed objects read empty; each scene has its place in the process's table of live
// scenes, so handles into a destroyed scene read empty too. It runs the Begin and Tick steps of the
// frame over all behaviours in creation order, carries out removals at the end of the frame, and
// clones object trees (from templates or from live objects) with their references remapped.
//
// A scene built as a template store holds prototypes only: their behaviours never run Init
// and the frame steps are never called on it.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/Registry.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/scene/Services.h"

namespace rt {

class Scene {
public:
    enum class Role { Live, TemplateStore };

    explicit Scene(Services& services, Role role = Role::Live);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    Services& Runtime() const { return _services; }
    Role GetRole() const { return _role; }
    /// The name the scene was loaded under ("GameScene").
    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }

    /// A new empty object, top level or under `parent` (local position at its origin).
    SceneObject& CreateObject(std::string name, SceneObject* parent = nullptr);
    /// Deep-copies `source` (from this scene or another) under `parent` with its local
    /// transform, names the copy's root "<name>(Clone)", remaps references into the copied
    /// tree, then runs every copied behaviour's Init before returning.
    SceneObject& Instantiate(const SceneObject& source, SceneObject* parent = nullptr);
    /// The same, placed at a world position and rotation before Init runs.
    SceneObject& Instantiate(const SceneObject& source, Vec3 position, float rotation,
                             SceneObject* parent = nullptr);
    /// Copies `source` under `parent` like Instantiate but keeps the root's name and runs no
    /// Init: the copied behaviours are appended to `behaviours` for the caller to Init (the
    /// loader placing template instances, which run Init in file order with the scene).
    SceneObject& Duplicate(const SceneObject& source, SceneObject* parent,
                           std::vector<GameBehaviour*>& behaviours);
    /// Removes `object` and its subtree at the end of the frame.
    void Destroy(SceneObject& object);

    /// The first top-level object named `name`.
    SceneObject* Find(std::string_view name) const;
    /// The object at a path of names from the top level ("Canvas/Panel/Button").
    SceneObject* FindPath(std::string_view path) const;
    const std::vector<SceneObject*>& Roots() const { return _roots; }

    /// Frame step 3: Begin for every enabled behaviour on an active object that has not begun,
    /// in creation order, including behaviours created during the step.
    void BeginStep();
    /// Frame step 4: Tick for every begun, enabled behaviour on an active object, in creation
    /// order. Behaviours created during the step wait for the next frame.
    void TickStep();
    /// Frame step 6: destroys marked objects with their subtrees, and removed components.
    void RemovalStep();
    /// Destroys every object at once (a scene change).
    void Clear();

    /// Runs Init on `behaviours` in order (a loaded scene, a clone).
    void InitBehaviours(const std::vector<GameBehaviour*>& behaviours);
    /// Every live object, depth first in tree order.
    template <class F>
    void ForEachObject(F&& f) const {
        for (SceneObject* root : _roots) ForEachInTree(*root, f);
    }
    std::size_t ObjectCount() const { return _objectCount; }

    /// Asks for `name` to replace this scene at the end of the frame.
    void RequestLoad(std::string name) { _pendingLoad = std::move(name); }
    const std::string& PendingLoad() const { return _pendingLoad; }
    void ClearPendingLoad() { _pendingLoad.clear(); }

private:
    friend class SceneObject;
    friend class Ref<SceneObject>;

    struct Slot {
        std::unique_ptr<SceneObject> object;
        std::uint32_t generation = 1;
    };

    template <class F>
    static void ForEachInTree(SceneObject& object, F& f) {
        f(object);
        for (SceneObject* child : object._children) ForEachInTree(*child, f);
    }

    struct Placement {
        Vec3 position;
        float rotation;
    };

    SceneObject& Clone(const SceneObject& source, SceneObject* parent, const Placement* placement);
    void Remap(const std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
               const std::vector<GameBehaviour*>& behaviours);
    SceneObject& CopyTree(const SceneObject& source, SceneObject* parent,
                          std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
                          std::vector<GameBehaviour*>& behaviours);
    SceneObject& CopyNode(const SceneObject& source, SceneObject* parent,
                          std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
                          std::vector<GameBehaviour*>& behaviours);
    void RegisterBehaviour(GameBehaviour& behaviour);
    void Attach(SceneObject& object, SceneObject* parent);
    void Detach(SceneObject& object);
    void Free(SceneObject& object);

    Services& _services;
    Role _role;
    // The scene's place in the process's table of live scenes, by which handles name it.
    std::uint32_t _tableIndex = 0;
    std::uint32_t _tableGeneration = 0;
    std::string _name;
    std::vector<Slot> _slots;
    std::vector<std::uint32_t> _freeSlots;
    std::vector<SceneObject*> _roots;
    std::vector<GameBehaviour*> _behaviours;  // creation order; null once destroyed
    std::vector<SceneObject*> _pendingRemovals;
    std::vector<SceneObject*> _componentRemovals;
    std::size_t _objectCount = 0;
    std::string _pendingLoad;
};

template <class T>
T& SceneObject::AddBehaviour() {
    return static_cast<T&>(AddBehaviour(_scene->Runtime().registry->Create<T>()));
}

}  // namespace rt
