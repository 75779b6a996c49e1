/*
 * Keeps a scene node's transform, flags and attached parts, working out world values on demand by
 * walking the _parent chain. World setters go the other way, turning the wanted value into a local
 * one through the parent. Removing a sprite or shape only marks it and queues the object with the
 * scene, which also does the detaching and attaching for SetParent.
 */
#include "runtime/scene/SceneObject.h"

#include <cmath>

#include "runtime/scene/Scene.h"

namespace rt {

SceneObject::SceneObject(Scene& scene, std::uint32_t slot, std::uint64_t serial, std::string name)
    : _scene(&scene), _slot(slot), _serial(serial), _name(std::move(name)) {}

SceneObject::~SceneObject() = default;

bool SceneObject::ActiveInHierarchy() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (!o->_active) return false;
    }
    return true;
}

// A request on any ancestor counts, so a whole subtree reads as being removed at once.
bool SceneObject::IsBeingRemoved() const {
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) {
        if (o->_removeRequested) return true;
    }
    return false;
}

Affine2 SceneObject::LocalToWorld() const {
    Affine2 m = Affine2::FromTRS(_localPosition, _localRotation, _localScale);
    for (const SceneObject* p = _parent; p != nullptr; p = p->_parent) {
        // Each ancestor goes on the left, so the child's own transform applies first: local x 3
        // under an unrotated parent at x 10 with scale 2 ends at 10 + 2 * 3 = 16.
        m = Affine2::FromTRS(p->_localPosition, p->_localRotation, p->_localScale) * m;
    }
    return m;
}

Vec3 SceneObject::Position() const {
    return LocalToWorld().t;
}

void SceneObject::SetPosition(Vec3 world) {
    _localPosition = _parent != nullptr ? _parent->InverseTransformPoint(world) : world;
}

// Sums the degrees up the chain without wrapping, so 350 under a parent at 20 gives 370.
float SceneObject::Rotation() const {
    float degrees = 0.0f;
    for (const SceneObject* o = this; o != nullptr; o = o->_parent) degrees += o->_localRotation;
    return degrees;
}

void SceneObject::SetRotation(float worldDegrees) {
    _localRotation = worldDegrees - (_parent != nullptr ? _parent->Rotation() : 0.0f);
}

Vec3 SceneObject::LossyScale() const {
    return LocalToWorld().AxisScale();
}

// Moves along the object's turned axes but by world lengths, as scale is left out: at 90 degrees,
// {1, 0, 0} moves it about one unit along world y.
void SceneObject::Translate(Vec3 v) {
    const float radians = Rotation() * kDegToRad;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    SetPosition(Position() + Vec3{cs * v.x - sn * v.y, sn * v.x + cs * v.y, v.z});
}

Vec3 SceneObject::InverseTransformPoint(Vec3 world) const {
    return LocalToWorld().Inverse().Apply(world);
}

Vec3 SceneObject::TransformPoint(Vec3 local) const {
    return LocalToWorld().Apply(local);
}

void SceneObject::SetParent(SceneObject* parent) {
    if (parent == _parent) return;
    for (const SceneObject* p = parent; p != nullptr; p = p->_parent) {
        if (p == this) return;  // a tree cannot hold itself
    }
    // Both world values are taken while the old parent chain is still in place, since Detach and
    // Attach change it.
    const Affine2 world = LocalToWorld();
    const float rotation = Rotation();
    _scene->Detach(*this);
    _scene->Attach(*this, parent);
    // Must follow Attach, as it subtracts the rotation of the current _parent; the scale step
    // below needs the new _localRotation.
    SetRotation(rotation);
    const Affine2 local =
        (parent != nullptr ? parent->LocalToWorld().Inverse() : Affine2{}) * world;
    // With the local rotation taken out, the scale is left on the diagonal: exact (signs
    // included) whenever the world transform needs no shear under the new parent.
    const Affine2 unrotated = Affine2::FromTRS({}, -_localRotation, {1.0f, 1.0f, 1.0f}) * local;
    _localPosition = local.t;
    _localScale = {unrotated.a, unrotated.d, unrotated.zScale};
}

SceneObject* SceneObject::FindChild(std::string_view name) const {
    for (SceneObject* child : _children) {
        if (child->_name == name) return child;
    }
    return nullptr;
}

std::string SceneObject::Path() const {
    std::string path = _name;
    for (const SceneObject* p = _parent; p != nullptr; p = p->_parent) {
        path.insert(0, p->_name + "/");
    }
    return path;
}

SpriteRenderer& SceneObject::AddSprite(SpriteRenderer sprite) {
    _removeSprite = false;
    return _sprite.emplace(std::move(sprite));
}

void SceneObject::RemoveSprite() {
    // The flag keeps a second call from queueing the object again for the same sprite.
    if (!_sprite || _removeSprite) return;
    _removeSprite = true;
    _scene->_componentRemovals.push_back(this);
}

TriggerShape& SceneObject::SetShape(TriggerShape shape) {
    _removeShape = false;
    return _shape.emplace(shape);
}

void SceneObject::RemoveShape() {
    if (!_shape || _removeShape) return;
    _removeShape = true;
    _scene->_componentRemovals.push_back(this);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component) {
    _components.push_back(std::move(component));
    _components.back()->OnAttached(*this);
    return *_components.back();
}

GameBehaviour& SceneObject::AddBehaviour(std::unique_ptr<GameBehaviour> behaviour,
                                         InitTiming timing) {
    GameBehaviour& added = *behaviour;
    added._object = this;
    if (added._class == nullptr && _scene->Runtime().registry != nullptr) {
        added._class = _scene->Runtime().registry->Find(typeid(added));
    }
    if (added._class != nullptr && added._class->listensForContacts) ++_listeners;
    _behaviours.push_back(std::move(behaviour));
    // Registered once owner, class and listener count are set, and before Init can run.
    _scene->RegisterBehaviour(added);
    if (timing == InitTiming::Now && _scene->GetRole() == Scene::Role::Live) added.Init();
    return added;
}

}  // namespace rt
