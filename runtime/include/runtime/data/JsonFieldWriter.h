#pragma once

#include <nlohmann/json.hpp>
#include <vector>

#include "runtime/reflect/FieldVisitor.h"

namespace rt {

class Component;
class GameBehaviour;

/// The field pass that writes: every field as the state dump shows it. Numbers as the game
/// holds them (floats in their shortest form), enums by member name, object and behaviour
/// references as the path of their object, templates, assets, sprites and clips by name,
/// and every reference that holds nothing as null.
class JsonFieldWriter final : public FieldVisitor {
public:
    /// Writes into `out`, which becomes a JSON object of the fields visited.
    explicit JsonFieldWriter(nlohmann::ordered_json& out);

    void Value(bool& value) override;
    void Value(int& value) override;
    void Value(float& value) override;
    void Value(std::string& value) override;
    void Value(Vec2& value) override;
    void Value(Vec3& value) override;
    void Value(Color& value) override;
    void EnumValue(int& ordinal, std::span<const char* const> names) override;
    void Value(ObjectRef& value) override;
    void Value(BehaviourRefBase& value) override;
    void Value(TemplateRef& value) override;
    void Value(AssetRefBase& value) override;
    void Value(SpriteRef& value) override;
    void Value(ClipRef& value) override;

protected:
    bool EnterField(std::string_view name) override;
    void LeaveField() override { _targets.pop_back(); }
    std::size_t EnterArray(std::size_t size) override;
    void EnterElement(std::size_t index) override;
    void LeaveElement() override { _targets.pop_back(); }
    void LeaveArray() override {}
    void EnterStruct() override { Top() = nlohmann::ordered_json::object(); }
    void LeaveStruct() override {}

private:
    nlohmann::ordered_json& Top() { return *_targets.back(); }

    // Each value lives in its parent until the parent is complete: arrays are sized on
    // entry and objects never move their values, so these pointers stay valid.
    std::vector<nlohmann::ordered_json*> _targets;
};

/// A behaviour's fields as one JSON object, for the state dump.
nlohmann::ordered_json WriteFields(GameBehaviour& behaviour);
/// A component's fields as one JSON object.
nlohmann::ordered_json WriteFields(Component& component);

}  // namespace rt
