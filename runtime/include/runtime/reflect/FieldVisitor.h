#pragma once

// One list of fields per class serves every pass over a behaviour's state: the JSON loader
// reads into the fields, the clone pass remaps references, the state dump writes them out.
// A class lists its fields once, in declaration order:
//
//     void Enemy1Controller::VisitFields(rt::FieldVisitor& v) {
//         EnemyController::VisitFields(v);
//         v.Field("_invert", _invert);
//     }
//
// A field may be a value (bool, int, float, text, Vec2, Vec3, Color, an enum with
// `EnumNames`), a reference (object, behaviour, template, data asset, sprite, clip), a
// struct with its own `VisitFields`, or a std::vector of any of these. A pass sees one
// value at a time through the virtual `Value` overloads, with the field or element it
// belongs to opened before and closed after.
//
// A field the code relies on may say so where it is listed, and the loader holds the data
// to it (every other pass ignores the rule):
//
//     v.Field("_shotTemplate", _shotTemplate, rt::Required);       // must name something
//     v.Field("_hitRate", _hitRate, rt::Between(0.0, 1.0));       // a number in a range
//     v.Field("_maxAmmunition", _maxAmmunition, rt::AtLeast(0));
//
// A rule on a std::vector holds for each of its elements.

#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "runtime/core/Vec3.h"
#include "runtime/reflect/ClipRef.h"
#include "runtime/reflect/DataAsset.h"
#include "runtime/reflect/SpriteRef.h"
#include "runtime/scene/Ref.h"
#include "runtime/scene/TemplateRef.h"

namespace rt {

class FieldVisitor;

/// An enum's member names, indexed by value. Declare `EnumNames(E)` beside an enum with
/// values 0, 1, 2, … to make it a field type:
///     inline std::span<const char* const> EnumNames(Status) { static constexpr ... }
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const char* const>>;
};

template <class S>
concept VisitableStruct = requires(S s, FieldVisitor& v) {
    s.VisitFields(v);
};

/// What a field's data must hold beyond its type.
struct FieldRule {
    /// The field must be given, and a reference in it must name something, not null.
    bool required = false;
    /// The range a number must lie in, both ends included.
    double least = -std::numeric_limits<double>::infinity();
    double most = std::numeric_limits<double>::infinity();
};

/// A reference the code follows without looking: the data must give it, naming something.
inline constexpr FieldRule Required{.required = true};
/// A number of at least `least`.
constexpr FieldRule AtLeast(double least) {
    return {.least = least};
}
/// A number from `least` to `most`.
constexpr FieldRule Between(double least, double most) {
    return {.least = least, .most = most};
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    template <class T>
    void Field(std::string_view name, T& value) {
        if (!EnterField(name)) return;
        Visit(value);
        LeaveField();
    }

    /// A field whose data must also keep to `rule`.
    template <class T>
    void Field(std::string_view name, T& value, const FieldRule& rule) {
        if (!EnterRuledField(name, rule)) return;
        Visit(value);
        LeaveField();
    }

    virtual void Value(bool& value) = 0;
    virtual void Value(int& value) = 0;
    virtual void Value(float& value) = 0;
    virtual void Value(std::string& value) = 0;
    virtual void Value(Vec2& value) = 0;
    virtual void Value(Vec3& value) = 0;
    virtual void Value(Color& value) = 0;
    /// An enum as its ordinal, with the member names indexed by value.
    virtual void EnumValue(int& ordinal, std::span<const char* const> names) = 0;
    virtual void Value(ObjectRef& value) = 0;
    virtual void Value(BehaviourRefBase& value) = 0;
    virtual void Value(TemplateRef& value) = 0;
    virtual void Value(AssetRefBase& value) = 0;
    virtual void Value(SpriteRef& value) = 0;
    virtual void Value(ClipRef& value) = 0;

protected:
    /// Opens a named field of the current struct; false skips it.
    virtual bool EnterField(std::string_view name) = 0;
    /// Opens a field listed with a rule; every pass but the loader's ignores the rule.
    virtual bool EnterRuledField(std::string_view name, const FieldRule& rule) {
        (void)rule;
        return EnterField(name);
    }
    virtual void LeaveField() = 0;
    /// Opens an array holding `size` elements now; returns the size it must have (a reader
    /// returns the size in the data, every other pass `size`).
    virtual std::size_t EnterArray(std::size_t size) = 0;
    virtual void EnterElement(std::size_t index) = 0;
    virtual void LeaveElement() = 0;
    virtual void LeaveArray() = 0;
    virtual void EnterStruct() = 0;
    virtual void LeaveStruct() = 0;

private:
    template <class T>
    void Visit(T& value) {
        if constexpr (NamedEnum<T>) {
            int ordinal = static_cast<int>(value);
            EnumValue(ordinal, EnumNames(value));
            value = static_cast<T>(ordinal);
        } else if constexpr (VisitableStruct<T>) {
            EnterStruct();
            value.VisitFields(*this);
            LeaveStruct();
        } else {
            Value(value);
        }
    }

    template <class T>
    void Visit(std::vector<T>& values) {
        values.resize(EnterArray(values.size()));
        for (std::size_t i = 0; i < values.size(); ++i) {
            EnterElement(i);
            if constexpr (std::is_same_v<T, bool>) {
                bool element = values[i];
                Visit(element);
                values[i] = element;
            } else {
                Visit(values[i]);
            }
            LeaveElement();
        }
        LeaveArray();
    }
};

/// A pass that only cares about some value types: every other value, and all structure,
/// is ignored. Passes such as the clone remapper derive from it.
class FieldVisitorBase : public FieldVisitor {
public:
    void Value(bool&) override {}
    void Value(int&) override {}
    void Value(float&) override {}
    void Value(std::string&) override {}
    void Value(Vec2&) override {}
    void Value(Vec3&) override {}
    void Value(Color&) override {}
    void EnumValue(int&, std::span<const char* const>) override {}
    void Value(ObjectRef&) override {}
    void Value(BehaviourRefBase&) override {}
    void Value(TemplateRef&) override {}
    void Value(AssetRefBase&) override {}
    void Value(SpriteRef&) override {}
    void Value(ClipRef&) override {}

protected:
    bool EnterField(std::string_view) override { return true; }
    void LeaveField() override {}
    std::size_t EnterArray(std::size_t size) override { return size; }
    void EnterElement(std::size_t) override {}
    void LeaveElement() override {}
    void LeaveArray() override {}
    void EnterStruct() override {}
    void LeaveStruct() override {}
};

}  // namespace rt
