/*
 * Owns the objects of a scene in reusable slots, links them into a tree and runs their behaviours
 * in steps. Copying builds the whole tree first, then redirects references inside it, and only
 * then initialises behaviours. Destruction is requested at any time but carried out in
 * RemovalStep, which also closes the gaps that freed behaviours leave in the running list. Slot
 * generations tie this together with ObjectRef: freeing an object raises its slot's generation,
 * and older references stop resolving.
 */
#include "runtime/scene/Scene.h"

#include <algorithm>
#include <unordered_map>

#include "scene/SceneTable.h"

namespace rt {
namespace {

// Shared by all scenes, so a serial is not repeated when a slot is reused.
std::uint64_t g_nextSerial = 1;

/// Points references into a copied tree at the copy's counterparts; leaves the others.
class CloneRemapper final : public FieldVisitorBase {
public:
    explicit CloneRemapper(const std::unordered_map<const SceneObject*, SceneObject*>& copies)
        : _copies(copies) {}

    void Value(ObjectRef& ref) override {
        if (SceneObject* copy = CopyOf(ref.Get())) ref = copy;
    }

    void Value(BehaviourRefBase& ref) override {
        GameBehaviour* behaviour = ref.GetBehaviour();
        if (behaviour == nullptr) return;
        SceneObject* copy = CopyOf(&behaviour->Object());
        if (copy == nullptr) return;
        const auto& original = behaviour->Object().Behaviours();
        for (std::size_t i = 0; i < original.size(); ++i) {
            // Matches by position, which works because CopyNode adds the copied behaviours in the
            // order of the originals.
            if (original[i].get() == behaviour) ref.Set(copy->Behaviours()[i].get());
        }
    }

private:
    // Null is not among the keys, so an empty reference is left as it is.
    SceneObject* CopyOf(const SceneObject* object) const {
        const auto it = _copies.find(object);
        return it == _copies.end() ? nullptr : it->second;
    }

    const std::unordered_map<const SceneObject*, SceneObject*>& _copies;
};

}  // namespace

Scene::Scene(Services& services, Role role) : _services(services), _role(role) {
    const SceneTable::Id id = SceneTable::Add(*this);
    _tableIndex = id.index;
    _tableGeneration = id.generation;
}

Scene::~Scene() {
    // Objects go while the scene is still in the table, so references to those not yet freed can
    // still be resolved from a destructor.
    Clear();
    SceneTable::Remove({_tableIndex, _tableGeneration});
}

SceneObject& Scene::CreateObject(std::string name, SceneObject* parent) {
    std::uint32_t index;
    // Reuses the most recently freed slot, whose generation was already raised by Free.
    if (!_freeSlots.empty()) {
        index = _freeSlots.back();
        _freeSlots.pop_back();
    } else {
        index = static_cast<std::uint32_t>(_slots.size());
        _slots.emplace_back();
    }
    _slots[index].object.reset(new SceneObject(*this, index, g_nextSerial++, std::move(name)));
    // The slot holds a pointer, so this reference stays valid when _slots grows and moves its
    // elements.
    SceneObject& object = *_slots[index].object;
    Attach(object, parent);
    ++_objectCount;
    return object;
}

SceneObject& Scene::Instantiate(const SceneObject& source, SceneObject* parent) {
    return Clone(source, parent, nullptr);
}

SceneObject& Scene::Instantiate(const SceneObject& source, Vec3 position, float rotation,
                                SceneObject* parent) {
    const Placement placement{position, rotation};
    return Clone(source, parent, &placement);
}

// The name, placement and references are all settled before Init runs, so Init sees the finished
// copy.
SceneObject& Scene::Clone(const SceneObject& source, SceneObject* parent,
                          const Placement* placement) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> copies;
    std::vector<GameBehaviour*> behaviours;
    SceneObject& root = CopyTree(source, parent, copies, behaviours);
    root.SetName(source.Name() + "(Clone)");
    if (placement != nullptr) {
        root.SetPosition(placement->position);
        root.SetRotation(placement->rotation);
    }
    Remap(copies, behaviours);
    InitBehaviours(behaviours);
    return root;
}

// Unlike Clone, this keeps the name and calls no Init; the new behaviours are appended to the
// caller's list, leaving that to the caller.
SceneObject& Scene::Duplicate(const SceneObject& source, SceneObject* parent,
                              std::vector<GameBehaviour*>& behaviours) {
    std::vector<std::pair<const SceneObject*, SceneObject*>> copies;
    const std::size_t first = behaviours.size();
    SceneObject& root = CopyTree(source, parent, copies, behaviours);
    // The list may already hold behaviours from earlier calls, so only those added from first
    // onwards are remapped.
    Remap(copies, std::vector<GameBehaviour*>(behaviours.begin() + first, behaviours.end()));
    return root;
}

// Needs the complete tree: a reference may point to an object that is copied later than the one
// holding it.
void Scene::Remap(const std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
                  const std::vector<GameBehaviour*>& behaviours) {
    const std::unordered_map<const SceneObject*, SceneObject*> byOriginal(copies.begin(),
                                                                          copies.end());
    CloneRemapper remapper(byOriginal);
    for (const auto& [original, copy] : copies) {
        for (const auto& component : copy->_components) component->VisitFields(remapper);
    }
    for (GameBehaviour* behaviour : behaviours) behaviour->VisitFields(remapper);
}

SceneObject& Scene::CopyTree(const SceneObject& source, SceneObject* parent,
                             std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
                             std::vector<GameBehaviour*>& behaviours) {
    // Placed only once complete, so a copy put inside its own source does not copy itself.
    SceneObject& root = CopyNode(source, nullptr, copies, behaviours);
    // CreateObject put the parentless root among _roots; it must leave that list before joining
    // its real parent, or it would be listed twice.
    Detach(root);
    Attach(root, parent);
    return root;
}

SceneObject& Scene::CopyNode(const SceneObject& source, SceneObject* parent,
                             std::vector<std::pair<const SceneObject*, SceneObject*>>& copies,
                             std::vector<GameBehaviour*>& behaviours) {
    SceneObject& copy = CreateObject(source._name, parent);
    copies.emplace_back(&source, &copy);
    copy._tag = source._tag;
    copy._active = source._active;
    copy._localPosition = source._localPosition;
    copy._localRotation = source._localRotation;
    copy._localScale = source._localScale;
    // A sprite already marked for removal is not carried over.
    if (source._sprite && !source._removeSprite) copy._sprite = source._sprite;
    if (source.HasShape()) copy._shape = source._shape;
    for (const auto& component : source._components) {
        copy._components.push_back(component->Clone());
        copy._components.back()->OnAttached(copy);
    }
    for (const auto& behaviour : source._behaviours) {
        std::unique_ptr<GameBehaviour> copied = behaviour->_class->copy(*behaviour);
        // The copied flag would otherwise make BeginStep pass over the new behaviour.
        copied->_begun = false;
        // Init is put off because the rest of the tree and its references are not ready yet.
        behaviours.push_back(&copy.AddBehaviour(std::move(copied), SceneObject::InitTiming::Later));
    }
    for (const SceneObject* child : source._children) {
        CopyNode(*child, &copy, copies, behaviours);
    }
    return copy;
}

// Only queues the object, which stays usable until RemovalStep; the flag keeps a second request
// from queuing it again.
void Scene::Destroy(SceneObject& object) {
    if (object._removeRequested) return;
    object._removeRequested = true;
    _pendingRemovals.push_back(&object);
}

SceneObject* Scene::Find(std::string_view name) const {
    for (SceneObject* root : _roots) {
        if (root->_name == name) return root;
    }
    return nullptr;
}

// For "a/b", finds the root "a" and then its child "b". An empty path gives null, and a trailing
// slash is ignored.
SceneObject* Scene::FindPath(std::string_view path) const {
    SceneObject* object = nullptr;
    while (!path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        object = object == nullptr ? Find(name) : object->FindChild(name);
        if (object == nullptr) return nullptr;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return object;
}

void Scene::BeginStep() {
    // The size is read afresh each time round, so behaviours registered by a Begin are begun in
    // this same step. Disabled or inactive ones are tried again next step.
    for (std::size_t i = 0; i < _behaviours.size(); ++i) {
        GameBehaviour* behaviour = _behaviours[i];
        if (behaviour == nullptr || behaviour->_begun || !behaviour->_enabled) continue;
        if (!behaviour->_object->ActiveInHierarchy()) continue;
        // Set before the call, so a nested BeginStep would not begin it twice.
        behaviour->_begun = true;
        behaviour->Begin();
    }
}

void Scene::TickStep() {
    // The count is fixed up front: behaviours added by a Tick wait for the next step. Indexing,
    // unlike iterators, survives the growth of the list.
    const std::size_t count = _behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        GameBehaviour* behaviour = _behaviours[i];
        if (behaviour == nullptr || !behaviour->_begun || !behaviour->_enabled) continue;
        if (!behaviour->_object->ActiveInHierarchy()) continue;
        behaviour->Tick();
    }
}

void Scene::RemovalStep() {
    // Runs before any object is freed, as this list holds plain pointers.
    for (SceneObject* object : _componentRemovals) {
        if (object->_removeSprite) object->_sprite.reset();
        if (object->_removeShape) object->_shape.reset();
        object->_removeSprite = false;
        object->_removeShape = false;
    }
    _componentRemovals.clear();

    if (_pendingRemovals.empty()) return;
    // Handles, not pointers: an object may go with an ancestor removed before it.
    std::vector<ObjectRef> removals(_pendingRemovals.begin(), _pendingRemovals.end());
    _pendingRemovals.clear();
    for (const ObjectRef& ref : removals) {
        if (SceneObject* object = ref.Get()) {
            Detach(*object);
            Free(*object);
        }
    }
    // Free only blanks entries; once they are squeezed out, each _sceneIndex must be renumbered or
    // a later Free would blank the wrong one.
    std::erase(_behaviours, nullptr);
    for (std::size_t i = 0; i < _behaviours.size(); ++i) _behaviours[i]->_sceneIndex = i;
}

void Scene::Clear() {
    // Free does not unlink an object from the list that holds it, so _roots is emptied afterwards,
    // where RemovalStep calls Detach instead.
    for (SceneObject* root : std::vector<SceneObject*>(_roots)) Free(*root);
    _roots.clear();
    _behaviours.clear();
    _pendingRemovals.clear();
    _componentRemovals.clear();
}

void Scene::InitBehaviours(const std::vector<GameBehaviour*>& behaviours) {
    if (_role != Role::Live) return;
    for (GameBehaviour* behaviour : behaviours) behaviour->Init();
}

void Scene::RegisterBehaviour(GameBehaviour& behaviour) {
    // Other roles keep no running list, which is why Free checks the role before using
    // _sceneIndex.
    if (_role != Role::Live) return;
    behaviour._sceneIndex = _behaviours.size();
    _behaviours.push_back(&behaviour);
}

void Scene::Attach(SceneObject& object, SceneObject* parent) {
    object._parent = parent;
    (parent != nullptr ? parent->_children : _roots).push_back(&object);
}

void Scene::Detach(SceneObject& object) {
    std::erase(object._parent != nullptr ? object._parent->_children : _roots, &object);
    object._parent = nullptr;
}

// Frees the children first, depth first, then the object itself. The caller must already have
// dealt with the parent's list.
void Scene::Free(SceneObject& object) {
    for (SceneObject* child : object._children) {
        child->_parent = nullptr;
        Free(*child);
    }
    object._children.clear();
    if (_role == Role::Live) {
        for (const auto& behaviour : object._behaviours) {
            // Blanked rather than erased, so the indices of the others hold and a step in progress
            // can skip the entry.
            _behaviours[behaviour->_sceneIndex] = nullptr;
        }
    }
    Slot& slot = _slots[object._slot];
    // Raised before the object is destroyed, so references to it already give null while its
    // destructor runs.
    ++slot.generation;
    _freeSlots.push_back(object._slot);
    --_objectCount;
    slot.object.reset();
}

}  // namespace rt
