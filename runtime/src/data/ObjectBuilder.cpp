/*
 * Creates scene objects from JSON right away but queues the reading of their fields and overrides,
 * so the caller runs Build for each object, then ReadFields, then CheckObjects. Build hands a
 * description with a template to Place, which copies a stored tree, and any other to Create, which
 * comes back to Build for the children. Both draw on one object budget and record where behaviours
 * came from, which CheckObjects needs to locate its messages. The field reader resolves names
 * through this builder: object paths are looked up in this document, other names go to the outer
 * resolver.
 */
#include "data/ObjectBuilder.h"

#include <algorithm>

#include "data/JsonFile.h"

namespace rt {
namespace {

// Counts the root as well: a root with two children, one of which has a child of its own, gives 4.
std::size_t TreeSize(const SceneObject& root) {
    std::size_t size = 1;
    for (const SceneObject* child : root.Children()) size += TreeSize(*child);
    return size;
}

}  // namespace

ObjectBuilder::ObjectBuilder(Scene& scene, const Registry& registry, ReferenceResolver& names,
                             ProblemLog& problems)
    : _scene(scene),
      _registry(registry),
      _names(names),
      _problems(problems),
      _reader(problems, *this) {}

SceneObject* ObjectBuilder::Build(const nlohmann::json& description, const JsonPointer& at,
                                  SceneObject* parent) {
    if (!ExpectObject(description, at, _problems)) return nullptr;
    SceneObject* object = description.contains("template") ? Place(description, at, parent)
                                                           : Create(description, at, parent);
    // Only top-level objects are listed, since a path starts at one of them and reaches the rest
    // through FindChild.
    if (object != nullptr && parent == nullptr) _roots.push_back(object);
    return object;
}

void ObjectBuilder::ReadFields() {
    // The queued reads hold references to the JSON and to the objects made, so both must still
    // exist here. Clearing the queue afterwards keeps a second call from reading anything twice.
    for (const auto& read : _fieldReads) read();
    _fieldReads.clear();
}

void ObjectBuilder::CheckObjects() {
    for (const GameBehaviour* behaviour : _behaviours) {
        const ObjectCheck& check = behaviour->Class().checkObject;
        if (!check) continue;
        std::vector<std::string> messages = check(*behaviour);
        // `at` throws for a behaviour without an origin, so whatever joins `_behaviours` needs an
        // entry in `_origins` too.
        const Origin& origin = _origins.at(behaviour);
        if (origin.original != nullptr && !messages.empty()) {
            // The original is checked again and its messages are taken out of the copy's. If the
            // original reports A and the copy reports A and B, only B is told here. Messages are
            // compared as whole texts, so one that quotes a value changed by an override counts as
            // new.
            const std::vector<std::string> known = check(*origin.original);
            std::erase_if(messages, [&known](const std::string& message) {
                return std::find(known.begin(), known.end(), message) != known.end();
            });
        }
        _problems.AddFrom(origin.at, *behaviour, messages);
    }
}

SceneObject* ObjectBuilder::Create(const nlohmann::json& description, const JsonPointer& at,
                                   SceneObject* parent) {
    CheckKeys(description, at,
              {"name", "tag", "active", "pos", "rot", "scale", "sprite", "shape", "components",
               "behaviours", "children"},
              _problems);
    // Room is asked for before anything is created, so past the limit neither this object nor its
    // children are built.
    if (!MakeRoom(1, at)) return nullptr;
    // An object without a usable name is still built, so the rest of it is checked too.
    SceneObject& object = _scene.CreateObject("", parent);
    if (description.contains("name")) {
        ReadName(description, at, object);
    } else {
        _problems.Add(at, "missing \"name\"");
    }
    ReadPlacement(description, at, object);
    // Indexing a const JSON object with a key it lacks is undefined, so each key is tested with
    // contains first.
    if (description.contains("sprite")) AddSprite(description["sprite"], at / "sprite", object);
    if (description.contains("shape")) AddShape(description["shape"], at / "shape", object);
    if (description.contains("components")) {
        AddComponents(description["components"], at / "components", object);
    }
    if (description.contains("behaviours")) {
        AddBehaviours(description["behaviours"], at / "behaviours", object);
    }
    // Children come last, so an object's own behaviours stand before those of its children in
    // `_behaviours`, and its fields are read before theirs. A child that cannot be built does not
    // stop its siblings.
    if (description.contains("children") && ExpectArray(description["children"], at / "children")) {
        const nlohmann::json& children = description["children"];
        for (std::size_t i = 0; i < children.size(); ++i) {
            Build(children[i], at / "children" / i, &object);
        }
    }
    return &object;
}

SceneObject* ObjectBuilder::Place(const nlohmann::json& description, const JsonPointer& at,
                                  SceneObject* parent) {
    CheckKeys(description, at,
              {"template", "name", "tag", "active", "pos", "rot", "scale", "overrides"}, _problems);
    const std::string* name = RequiredText(description, at, "template", _problems);
    if (name == nullptr) return nullptr;
    const SceneObject* source = _names.FindTemplate(*name, _problems, at / "template");
    // The whole template tree is counted before it is copied, so a copy that would pass the limit
    // is never made.
    if (source == nullptr || !MakeRoom(TreeSize(*source), at)) return nullptr;
    SceneObject& object = _scene.Duplicate(*source, parent, _behaviours);
    AddCopyOrigins(*source, object, at);
    // The name is optional here, unlike in Create: without one, the copy goes by the name
    // Duplicate gave it.
    if (description.contains("name")) ReadName(description, at, object);
    ReadPlacement(description, at, object);
    if (description.contains("overrides")) {
        const nlohmann::json& overrides = description["overrides"];
        // The JSON and the object are held by reference, but `at` is copied: for a child it is a
        // temporary made in Create's loop and is gone by the time the overrides are read.
        _fieldReads.push_back([this, &overrides, at, &object] {
            ApplyOverrides(overrides, at / "overrides", object);
        });
    }
    return &object;
}

// Pairs behaviours and children by index, so both trees must still have the same shape when this
// runs, right after the copy is made. Behaviours at any depth get the instance's own location, as
// the file has no entry for them. The originals are kept as plain pointers, so the template must
// outlive CheckObjects.
void ObjectBuilder::AddCopyOrigins(const SceneObject& source, const SceneObject& copy,
                                   const JsonPointer& at) {
    // A copy mirrors its source: the same behaviours and children, in the same order.
    for (std::size_t i = 0; i < copy.Behaviours().size(); ++i) {
        _origins[copy.Behaviours()[i].get()] = {at, source.Behaviours()[i].get()};
    }
    for (std::size_t i = 0; i < copy.Children().size(); ++i) {
        AddCopyOrigins(*source.Children()[i], *copy.Children()[i], at);
    }
}

void ObjectBuilder::ReadName(const nlohmann::json& description, const JsonPointer& at,
                             SceneObject& object) {
    // Starts from the present name because the reader leaves its target alone on a fault. A faulty
    // name thus leaves a created object with "" and a copy with the name it had.
    std::string name = object.Name();
    _reader.ReadValue(description["name"], at / "name", name);
    // FindObject splits paths at each "/", so an object named "a/b" could never be reached. The
    // name is still set after the report, and building goes on.
    if (name.find('/') != std::string::npos) {
        _problems.Add(at / "name", "a name cannot hold \"/\", which joins the names of a path");
    }
    object.SetName(std::move(name));
}

void ObjectBuilder::ReadPlacement(const nlohmann::json& description, const JsonPointer& at,
                                  SceneObject& object) {
    // Each value starts as the object's own, so a key that is absent or faulty changes nothing. An
    // instance that gives only "pos" keeps the scale it was copied with.
    std::string tag = object.Tag();
    bool active = object.ActiveSelf();
    Vec3 position = object.LocalPosition();
    float rotation = object.LocalRotation();
    Vec3 scale = object.LocalScale();
    ReadKey(description, at, "tag", tag);
    ReadKey(description, at, "active", active);
    ReadKey(description, at, "pos", position);
    ReadKey(description, at, "rot", rotation);
    ReadKey(description, at, "scale", scale);
    object.SetTag(std::move(tag));
    object.SetActive(active);
    object.SetLocalPosition(position);
    object.SetLocalRotation(rotation);
    object.SetLocalScale(scale);
}

void ObjectBuilder::AddSprite(const nlohmann::json& description, const JsonPointer& at,
                              SceneObject& object) {
    if (!ExpectObject(description, at, _problems)) return;
    CheckKeys(description, at, {"image", "color", "flipX", "flipY", "layer", "order", "enabled"},
              _problems);
    // Keys left out keep the renderer's defaults. A faulty key is reported, but the sprite is
    // added all the same.
    SpriteRenderer sprite;
    ReadKey(description, at, "image", sprite.sprite);
    ReadKey(description, at, "color", sprite.color);
    ReadKey(description, at, "flipX", sprite.flipX);
    ReadKey(description, at, "flipY", sprite.flipY);
    ReadKey(description, at, "layer", sprite.sortingLayer);
    ReadKey(description, at, "order", sprite.order);
    ReadKey(description, at, "enabled", sprite.enabled);
    object.AddSprite(std::move(sprite));
}

void ObjectBuilder::AddShape(const nlohmann::json& description, const JsonPointer& at,
                             SceneObject& object) {
    if (!ExpectObject(description, at, _problems)) return;
    CheckKeys(description, at, {"circle", "box", "offset", "enabled"}, _problems);
    const bool circle = description.contains("circle");
    // The two flags are equal when both keys are there or neither is, and both cases are refused.
    if (circle == description.contains("box")) {
        _problems.Add(at, "a shape is either a \"circle\" or a \"box\"");
        return;
    }
    TriggerShape shape = circle ? TriggerShape::Circle(0.0f) : TriggerShape::Box({});
    if (circle) {
        ReadKey(description, at, "circle", shape.radius);
        // A negative size is reported, yet the shape is still set, so "offset" and "enabled" are
        // checked too.
        if (shape.radius < 0.0f) _problems.Add(at / "circle", "a radius cannot be negative");
    } else {
        ReadKey(description, at, "box", shape.size);
        if (shape.size.x < 0.0f || shape.size.y < 0.0f) {
            _problems.Add(at / "box", "a box's sides cannot be negative");
        }
    }
    ReadKey(description, at, "offset", shape.offset);
    ReadKey(description, at, "enabled", shape.enabled);
    object.SetShape(shape);
}

// `entryAt` is copied because it is a local of the caller's loop. `fields` and `target` are held
// by reference, so the target must neither move nor be destroyed before ReadFields has run.
template <class T>
void ObjectBuilder::DeferFields(const nlohmann::json& entry, const JsonPointer& entryAt,
                                T& target) {
    if (!entry.contains("fields")) return;
    const nlohmann::json& fields = entry["fields"];
    _fieldReads.push_back([this, &fields, entryAt, &target] {
        _reader.ReadFields(fields, entryAt / "fields", target);
    });
}

void ObjectBuilder::AddComponents(const nlohmann::json& list, const JsonPointer& at,
                                  SceneObject& object) {
    if (!ExpectArray(list, at)) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const JsonPointer entryAt = at / i;
        // A faulty entry is skipped and the loop goes on, so one pass reports the faults of the
        // whole list. The index still counts skipped entries, which keeps later locations true to
        // the file.
        if (!ExpectObject(entry, entryAt, _problems)) continue;
        CheckKeys(entry, entryAt, {"kind", "fields"}, _problems);
        const std::string* kind = RequiredText(entry, entryAt, "kind", _problems);
        if (kind == nullptr) continue;
        const ComponentClass* type = _registry.FindComponent(*kind);
        if (type == nullptr) {
            _problems.Add(entryAt / "kind", "unknown component kind \"" + *kind + "\"");
            continue;
        }
        DeferFields(entry, entryAt, object.AddComponent(type->create()));
    }
}

void ObjectBuilder::AddBehaviours(const nlohmann::json& list, const JsonPointer& at,
                                  SceneObject& object) {
    if (!ExpectArray(list, at)) return;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const nlohmann::json& entry = list[i];
        const JsonPointer entryAt = at / i;
        if (!ExpectObject(entry, entryAt, _problems)) continue;
        CheckKeys(entry, entryAt, {"type", "enabled", "fields"}, _problems);
        const std::string* typeName = RequiredText(entry, entryAt, "type", _problems);
        if (typeName == nullptr) continue;
        const BehaviourClass* type = _registry.Find(*typeName);
        if (type == nullptr) {
            _problems.Add(entryAt / "type", "unknown behaviour type \"" + *typeName + "\"");
            continue;
        }
        // Init is put off because the behaviour's fields are not read until the second pass.
        GameBehaviour& behaviour =
            object.AddBehaviour(type->create(), SceneObject::InitTiming::Later);
        _behaviours.push_back(&behaviour);
        // With no original to compare against, CheckObjects reports all the messages of this
        // behaviour.
        _origins[&behaviour] = {entryAt, nullptr};
        // Unlike the fields, this flag is read at once; a behaviour without the key is enabled.
        bool enabled = true;
        ReadKey(entry, entryAt, "enabled", enabled);
        behaviour.SetEnabled(enabled);
        DeferFields(entry, entryAt, behaviour);
    }
}

void ObjectBuilder::ApplyOverrides(const nlohmann::json& overrides, const JsonPointer& at,
                                   SceneObject& root) {
    if (!ExpectObject(overrides, at, _problems)) return;
    // This JSON type keeps its keys sorted, so overrides are applied in order of type name,
    // whatever their order in the file.
    for (const auto& [typeName, fields] : overrides.items()) {
        const BehaviourClass* type = _registry.Find(typeName);
        if (type == nullptr) {
            _problems.Add(at / typeName, "unknown behaviour type \"" + typeName + "\"");
            continue;
        }
        GameBehaviour* target = nullptr;
        // Only the root's own behaviours are searched, and the first of the class is taken, so a
        // second one of the same type cannot be overridden. Classes are compared by address, which
        // needs Class() to return the very object the registry holds.
        for (const auto& behaviour : root.Behaviours()) {
            if (&behaviour->Class() == type) {
                target = behaviour.get();
                break;
            }
        }
        if (target == nullptr) {
            _problems.Add(at / typeName, "the template's root has no " + typeName);
            continue;
        }
        // Fields are not all required here, so those the override leaves out keep the values they
        // had in the copy.
        _reader.ReadFields(fields, at / typeName, *target);
    }
}

// The target is left alone when the key is absent, so callers put the fallback value in it
// beforehand.
template <class T>
void ObjectBuilder::ReadKey(const nlohmann::json& object, const JsonPointer& at, const char* key,
                            T& target) {
    const auto found = object.find(key);
    if (found != object.end()) _reader.ReadValue(*found, at / key, target);
}

bool ObjectBuilder::MakeRoom(std::size_t count, const JsonPointer& at) {
    // The count never goes down, so once past the limit it stays there and later calls fail
    // without a second report. From 9990, a template of 20 objects brings it to 10010 and is
    // reported; the next single object makes it 10011 and is refused silently. Exactly 10000 still
    // fits.
    const bool reported = _objects > MaxObjects;
    _objects += count;
    if (_objects <= MaxObjects) return true;
    if (!reported) {
        _problems.Add(at, "the file expands to more than " + std::to_string(MaxObjects) +
                              " objects, copies of templates counted in");
    }
    return false;
}

bool ObjectBuilder::ExpectArray(const nlohmann::json& value, const JsonPointer& at) {
    if (value.is_array()) return true;
    _problems.Add(at, "expected an array, found " + DescribeJson(value));
    return false;
}

SceneObject* ObjectBuilder::Root(std::string_view name) const {
    for (SceneObject* root : _roots) {
        if (root->Name() == name) return root;
    }
    return nullptr;
}

SceneObject* ObjectBuilder::FindObject(std::string_view path, ProblemLog& problems,
                                       const JsonPointer& at) {
    SceneObject* object = nullptr;
    // For "a/b" the first turn finds the slash at 1 and looks up the root "a"; the second starts
    // at 2, finds no slash, and returns the child "b".
    for (std::size_t start = 0;;) {
        const std::size_t slash = path.find('/', start);
        const std::string_view name = path.substr(start, slash - start);
        // A null object can only mean the first turn, since a failed lookup leaves the loop at
        // once.
        object = object == nullptr ? Root(name) : object->FindChild(name);
        if (object == nullptr) break;
        if (slash == std::string_view::npos) return object;
        start = slash + 1;
    }
    problems.Add(at, "no object at \"" + std::string(path) + "\"");
    return nullptr;
}

// This and the three lookups below pass straight to the outer resolver, because templates, assets,
// sprites and clips are not objects of this document. They are here because the reader knows only
// this builder as its resolver.
const SceneObject* ObjectBuilder::FindTemplate(const std::string& name, ProblemLog& problems,
                                               const JsonPointer& at) {
    return _names.FindTemplate(name, problems, at);
}

const DataAsset* ObjectBuilder::FindAsset(const std::string& name, const AssetRefBase& ref,
                                          ProblemLog& problems, const JsonPointer& at) {
    return _names.FindAsset(name, ref, problems, at);
}

int ObjectBuilder::FindSprite(const std::string& name, ProblemLog& problems,
                              const JsonPointer& at) {
    return _names.FindSprite(name, problems, at);
}

std::shared_ptr<const AudioClip> ObjectBuilder::FindClip(const std::string& name,
                                                         ProblemLog& problems,
                                                         const JsonPointer& at) {
    return _names.FindClip(name, problems, at);
}

}  // namespace rt
