#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/ReferenceResolver.h"
#include "runtime/data/ProblemLog.h"
#include "runtime/reflect/FieldVisitor.h"

namespace rt {

/// The field pass that reads data into a behaviour, component, asset or struct: each field
/// takes the JSON value of its name, converted by the field's C++ type, with references
/// resolved by name. Every fault (a wrong type, a number its type or its field's rule cannot
/// take, an unknown field, an enum name not in the enum, a name that resolves to nothing, a
/// required field left out or null) is reported with its JSON Pointer and leaves the field
/// as it was; other fields absent from the data keep their defaults.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(ProblemLog& problems, ReferenceResolver& names);

    /// Reads the JSON object `fields`, found at `at`, into the fields `target` lists; with
    /// `everyField`, each field `target` lists must be there.
    template <class T>
    void ReadFields(const nlohmann::json& fields, const JsonPointer& at, T& target,
                    bool everyField = false) {
        _frames.push_back({&fields, at, {}, {}, everyField});
        EnterStruct();
        target.VisitFields(*this);
        LeaveStruct();
        _frames.pop_back();
    }

    /// Reads one plain value (a flag, number, text, vector, colour, sprite) found at `at`.
    template <class T>
    void ReadValue(const nlohmann::json& value, const JsonPointer& at, T& target) {
        _frames.push_back({&value, at, {}, {}});
        Value(target);
        _frames.pop_back();
    }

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
    bool EnterRuledField(std::string_view name, const FieldRule& rule) override;
    void LeaveField() override;
    std::size_t EnterArray(std::size_t size) override;
    void EnterElement(std::size_t index) override;
    void LeaveElement() override;
    void LeaveArray() override {}
    void EnterStruct() override;
    void LeaveStruct() override;

private:
    /// The value being read; `value` is null below a value already found faulty, so its
    /// parts raise no second round of problems.
    struct Frame {
        const nlohmann::json* value;
        JsonPointer at;
        std::vector<std::string> seen;  // the struct's fields found in the data
        FieldRule rule;                 // the field's, which its elements share
        bool everyField = false;        // the struct's fields must all be there
    };

    Frame& Top() { return _frames.back(); }
    void WrongType(const char* expected);
    /// Whether `number` keeps to the rule of the value being read; reports it when not.
    bool InRange(double number);
    /// Reads `count` numbers of an array of `min` to `max` numbers into `out`; false (with
    /// the fault reported as "expected `shape`") when the value is no such array.
    bool Numbers(float* out, std::size_t min, std::size_t max, const char* shape,
                 std::size_t& count);
    enum class Reference { Null, Named, Faulty };
    /// What a reference holds: null, a name (set into `name`), or anything else, reported
    /// as not being `kind` (such as "a template name") or null. A required one that is null
    /// is reported too, and is faulty.
    Reference ReadReference(std::string& name, const char* kind);

    ProblemLog& _problems;
    ReferenceResolver& _names;
    std::vector<Frame> _frames;
};

}  // namespace rt
