/*
 * Turns the fields of a behaviour or component into JSON by having the source visit them with a
 * writer. Entering a field or an element pushes a pointer to the JSON slot it fills, and the value
 * visited next is written into the slot on top of that stack, so nested structs and arrays are
 * filled in place. References become a path or a name that can be read back, or null when there is
 * nothing to name.
 */
#include "runtime/data/JsonFieldWriter.h"

#include "runtime/core/JsonNumber.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/GameBehaviour.h"
#include "runtime/scene/SceneObject.h"

namespace rt {
namespace {

// An empty name stands for no reference here, so it is written as null and not as "".
nlohmann::ordered_json NameOrNull(const std::string& name) {
    return name.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(name);
}

nlohmann::ordered_json PathOrNull(const SceneObject* object) {
    return object != nullptr ? nlohmann::ordered_json(object->Path())
                             : nlohmann::ordered_json(nullptr);
}

// The writer keeps a pointer to `out`, so `out` has to be declared before it and outlive the
// visit.
template <class T>
nlohmann::ordered_json WriteAll(T& source) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    JsonFieldWriter writer(out);
    source.VisitFields(writer);
    return out;
}

}  // namespace

// Starting from an empty object makes a source without fields come out as {} and not as null.
JsonFieldWriter::JsonFieldWriter(nlohmann::ordered_json& out) : _targets{&out} {
    out = nlohmann::ordered_json::object();
}

void JsonFieldWriter::Value(bool& value) {
    Top() = value;
}

void JsonFieldWriter::Value(int& value) {
    Top() = value;
}

void JsonFieldWriter::Value(float& value) {
    Top() = JsonNumber(value);
}

void JsonFieldWriter::Value(std::string& value) {
    Top() = value;
}

void JsonFieldWriter::Value(Vec2& value) {
    Top() = nlohmann::ordered_json::array({JsonNumber(value.x), JsonNumber(value.y)});
}

void JsonFieldWriter::Value(Vec3& value) {
    Top() = nlohmann::ordered_json::array(
        {JsonNumber(value.x), JsonNumber(value.y), JsonNumber(value.z)});
}

void JsonFieldWriter::Value(Color& value) {
    Top() = nlohmann::ordered_json::array(
        {JsonNumber(value.r), JsonNumber(value.g), JsonNumber(value.b), JsonNumber(value.a)});
}

void JsonFieldWriter::EnumValue(int& ordinal, std::span<const char* const> names) {
    // A value outside the enum's names can only come from code; show it as it is.
    if (ordinal >= 0 && static_cast<std::size_t>(ordinal) < names.size()) {
        // With three names, ordinals 0 to 2 are written as text, while 3 or -1 goes out as the
        // bare number.
        Top() = names[static_cast<std::size_t>(ordinal)];
    } else {
        Top() = ordinal;
    }
}

void JsonFieldWriter::Value(ObjectRef& value) {
    Top() = PathOrNull(value.Get());
}

// What is written is the path of the object that holds the behaviour; nothing in it tells two
// behaviours on the same object apart.
void JsonFieldWriter::Value(BehaviourRefBase& value) {
    const GameBehaviour* behaviour = value.GetBehaviour();
    Top() = PathOrNull(behaviour != nullptr ? &behaviour->Object() : nullptr);
}

void JsonFieldWriter::Value(TemplateRef& value) {
    Top() = NameOrNull(value.name);
}

void JsonFieldWriter::Value(AssetRefBase& value) {
    const DataAsset* asset = value.GetAsset();
    // The asset itself has the first say on its name. The name kept in the reference is used only
    // while no asset is set, so an unresolved reference still shows what it asked for.
    Top() = NameOrNull(asset != nullptr ? asset->Name() : value.name);
}

void JsonFieldWriter::Value(SpriteRef& value) {
    Top() = NameOrNull(value.name);
}

void JsonFieldWriter::Value(ClipRef& value) {
    Top() = NameOrNull(value.name);
}

bool JsonFieldWriter::EnterField(std::string_view name) {
    // Indexing adds the key when it is not there yet, and ordered JSON keeps keys in the order
    // they were added, so the output follows the order in which the source visits its fields.
    _targets.push_back(&Top()[std::string(name)]);
    return true;
}

std::size_t JsonFieldWriter::EnterArray(std::size_t size) {
    Top() = nlohmann::ordered_json::array();
    // All elements are made up front, so a size of 3 gives [null, null, null]. EnterElement can
    // then index into the array without growing it, which could move elements that are already
    // pointed to.
    for (std::size_t i = 0; i < size; ++i) Top().push_back(nullptr);
    return size;
}

void JsonFieldWriter::EnterElement(std::size_t index) {
    _targets.push_back(&Top()[index]);
}

nlohmann::ordered_json WriteFields(GameBehaviour& behaviour) {
    return WriteAll(behaviour);
}

nlohmann::ordered_json WriteFields(Component& component) {
    return WriteAll(component);
}

}  // namespace rt
