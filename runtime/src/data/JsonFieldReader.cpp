/*
 * Reads parsed JSON into C++ fields and logs each mismatch with its JSON Pointer, so one pass can
 * gather many problems. The work runs over a stack of frames, each holding a JSON value, its
 * pointer, the rule in force and the keys already taken. Entering a field or element pushes a
 * frame, the Value overloads read the top one, and leaving pops it, so enters that pushed and
 * leaves must pair up. A frame with a null value stands for data already found faulty: reads
 * beneath it change nothing and report nothing more. Names of objects, templates, assets, sprites
 * and clips are looked up through the ReferenceResolver.
 */
#include "data/JsonFieldReader.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cstdint>
#include <limits>
#include <sstream>

#include "data/JsonFile.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

JsonFieldReader::JsonFieldReader(ProblemLog& problems, ReferenceResolver& names)
    : _problems(problems), _names(names) {}

void JsonFieldReader::WrongType(const char* expected) {
    _problems.Add(Top().at,
                  std::string("expected ") + expected + ", found " + DescribeJson(*Top().value));
}

// Both bounds are inclusive, and an infinite bound means that side is open. The message names only
// the closed sides: least 0 with no upper limit gives "at least 0", while 0 and 1 give "from 0 to
// 1".
bool JsonFieldReader::InRange(double number) {
    const FieldRule& rule = Top().rule;
    if (number >= rule.least && number <= rule.most) return true;
    std::ostringstream range;
    if (rule.most == std::numeric_limits<double>::infinity()) {
        range << "at least " << rule.least;
    } else if (rule.least == -std::numeric_limits<double>::infinity()) {
        range << "at most " << rule.most;
    } else {
        range << "from " << rule.least << " to " << rule.most;
    }
    _problems.Add(Top().at, "must be " + range.str() + ", found " + DescribeJson(*Top().value));
    return false;
}

void JsonFieldReader::Value(bool& value) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return;
    if (!json->is_boolean()) return WrongType("true or false");
    value = json->get<bool>();
}

// A number written as 1.0 is refused, since the parser stores it as floating point. On any problem
// the field keeps the value it had.
void JsonFieldReader::Value(int& value) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return;
    if (!json->is_number_integer()) return WrongType("an integer");
    // The signed and unsigned forms are tested apart because reading a huge unsigned number as
    // int64 would wrap: 18446744073709551615 would become -1 and pass.
    const bool fits =
        json->is_number_unsigned()
            ? json->get<std::uint64_t>() <= static_cast<std::uint64_t>(INT_MAX)
            : json->get<std::int64_t>() >= INT_MIN && json->get<std::int64_t>() <= INT_MAX;
    if (!fits) return WrongType("an integer that fits in 32 bits");
    if (InRange(json->get<int>())) value = json->get<int>();
}

void JsonFieldReader::Value(float& value) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return;
    if (!json->is_number()) return WrongType("a number");
    const double number = json->get<double>();
    // Checked as a double before narrowing, since casting a value such as 1e39 to float is
    // undefined. The rule's range is also tested on the double, before rounding.
    if (number < -FLT_MAX || number > FLT_MAX) return WrongType("a number that fits a float");
    if (InRange(number)) value = static_cast<float>(number);
}

void JsonFieldReader::Value(std::string& value) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return;
    if (!json->is_string()) return WrongType("a string");
    value = json->get<std::string>();
}

// Reads an array of min to max numbers into `out`, which must have room for max. On failure `out`
// may be partly written, so callers pass a local buffer and copy it to the field only on success.
bool JsonFieldReader::Numbers(float* out, std::size_t min, std::size_t max, const char* shape,
                              std::size_t& count) {
    const nlohmann::json& json = *Top().value;
    const bool fits = json.is_array() && json.size() >= min && json.size() <= max &&
                      std::all_of(json.begin(), json.end(),
                                  [](const nlohmann::json& n) { return n.is_number(); });
    if (!fits) {
        WrongType(shape);
        return false;
    }
    count = json.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double number = json[i].get<double>();
        if (number < -FLT_MAX || number > FLT_MAX) {
            // Points at the offending element rather than the array: in [1, 1e39] the problem
            // lands on index 1.
            _problems.Add(Top().at / i,
                          "expected a number that fits a float, found " + DescribeJson(json[i]));
            return false;
        }
        out[i] = static_cast<float>(number);
    }
    return true;
}

void JsonFieldReader::Value(Vec2& value) {
    if (Top().value == nullptr) return;
    float n[2];
    std::size_t count = 0;
    if (Numbers(n, 2, 2, "[x, y]", count)) value = {n[0], n[1]};
}

void JsonFieldReader::Value(Vec3& value) {
    if (Top().value == nullptr) return;
    float n[3];
    std::size_t count = 0;
    if (!Numbers(n, 2, 3, "[x, y] or [x, y, z]", count)) return;
    // Two numbers leave z as it was: 0 for a position, 1 for a scale, the template's own
    // for an instance.
    value = {n[0], n[1], count == 3 ? n[2] : value.z};
}

void JsonFieldReader::Value(Color& value) {
    if (Top().value == nullptr) return;
    float n[4];
    std::size_t count = 0;
    if (!Numbers(n, 3, 4, "[r, g, b] or [r, g, b, a]", count)) return;
    if (std::any_of(n, n + count, [](float c) { return c < 0.0f || c > 1.0f; })) {
        _problems.Add(Top().at, "colour channels run from 0 to 1");
        return;
    }
    // A missing alpha becomes opaque, whatever the field held before, unlike the z of a Vec3.
    value = {n[0], n[1], n[2], count == 4 ? n[3] : 1.0f};
}

// The ordinal is the name's position in `names`, so that list must follow the enum's values from
// 0. With names "Left" and "Right", "Right" gives 1. The match is exact, including case.
void JsonFieldReader::EnumValue(int& ordinal, std::span<const char* const> names) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return;
    std::string choices;
    for (const char* name : names) choices += (choices.empty() ? "" : ", ") + std::string(name);
    const std::string expected = "one of " + choices;
    if (!json->is_string()) return WrongType(expected.c_str());
    const std::string& text = json->get_ref<const std::string&>();
    const auto found = std::find(names.begin(), names.end(), text);
    if (found == names.end()) {
        _problems.Add(Top().at, "\"" + text + "\" is not " + expected);
        return;
    }
    ordinal = static_cast<int>(found - names.begin());
}

// Sorts a reference into null, named or faulty, and writes `name` only when named. Null counts as
// a reference only if the rule does not require one. Faulty tells the caller to leave the field
// alone, as the problem is already logged or the frame has no value.
JsonFieldReader::Reference JsonFieldReader::ReadReference(std::string& name, const char* kind) {
    const nlohmann::json* json = Top().value;
    if (json == nullptr) return Reference::Faulty;
    const bool required = Top().rule.required;
    if (json->is_null() && !required) return Reference::Null;
    if (!json->is_string()) {
        // The game follows a required reference without looking: null would crash it.
        WrongType((std::string(kind) + (required ? " (it is required)" : " or null")).c_str());
        return Reference::Faulty;
    }
    name = json->get<std::string>();
    return Reference::Named;
}

void JsonFieldReader::Value(ObjectRef& value) {
    std::string path;
    const Reference reference = ReadReference(path, "an object path");
    if (reference == Reference::Null) value = nullptr;
    if (reference != Reference::Named) return;
    // An unresolved path leaves the field's earlier value in place.
    if (SceneObject* object = _names.FindObject(path, _problems, Top().at)) value = object;
}

void JsonFieldReader::Value(BehaviourRefBase& value) {
    std::string path;
    const Reference reference = ReadReference(path, "an object path");
    if (reference == Reference::Null) value.Set(nullptr);
    if (reference != Reference::Named) return;
    SceneObject* object = _names.FindObject(path, _problems, Top().at);
    if (object == nullptr) return;
    // The first behaviour of a fitting type wins, in the order the object holds them.
    for (const auto& behaviour : object->Behaviours()) {
        if (value.Accepts(*behaviour)) return value.Set(behaviour.get());
    }
    _problems.Add(Top().at,
                  "object \"" + path + "\" has no behaviour of the type this field takes");
}

void JsonFieldReader::Value(TemplateRef& value) {
    std::string name;
    const Reference reference = ReadReference(name, "a template name");
    if (reference == Reference::Null) value = {};
    if (reference != Reference::Named) return;
    // The lookup comes before the move, which empties `name`. The name is stored even when the
    // lookup finds nothing.
    value.root = _names.FindTemplate(name, _problems, Top().at);
    value.name = std::move(name);
}

void JsonFieldReader::Value(AssetRefBase& value) {
    std::string name;
    const Reference reference = ReadReference(name, "a data asset name");
    if (reference == Reference::Null) {
        value.name.clear();
        value.Set(nullptr);
    }
    if (reference != Reference::Named) return;
    // The reference itself goes along so that the resolver can check the asset against the type
    // this field takes.
    value.Set(_names.FindAsset(name, value, _problems, Top().at));
    value.name = std::move(name);
}

void JsonFieldReader::Value(SpriteRef& value) {
    std::string name;
    const Reference reference = ReadReference(name, "a sprite name");
    if (reference == Reference::Null) value = {};
    if (reference != Reference::Named) return;
    value.region = _names.FindSprite(name, _problems, Top().at);
    value.name = std::move(name);
}

void JsonFieldReader::Value(ClipRef& value) {
    std::string name;
    const Reference reference = ReadReference(name, "a clip name");
    if (reference == Reference::Null) value = {};
    if (reference != Reference::Named) return;
    value.clip = _names.FindClip(name, _problems, Top().at);
    value.name = std::move(name);
}

bool JsonFieldReader::EnterField(std::string_view name) {
    return EnterRuledField(name, {});
}

// Pushes a frame and returns true only when the key is present, so LeaveField must follow a true
// result and never a false one. A missing key leaves the field at its default, and is a problem
// only if the rule or the frame demands it.
bool JsonFieldReader::EnterRuledField(std::string_view name, const FieldRule& rule) {
    Frame& top = Top();
    if (top.value == nullptr || !top.value->is_object()) return false;
    const std::string key(name);
    const auto found = top.value->find(key);
    if (found == top.value->end()) {
        if (rule.required || top.everyField) _problems.Add(top.at, "missing field \"" + key + "\"");
        return false;
    }
    // Recorded so that LeaveStruct can tell the keys the class knows from stray ones.
    top.seen.push_back(key);
    // The push may move `top`: take everything needed from it first.
    JsonPointer at = top.at / key;
    // The frame points into the parsed document, which must stay alive and unchanged while the
    // frame is on the stack.
    _frames.push_back({&*found, std::move(at), {}, rule});
    return true;
}

void JsonFieldReader::LeaveField() {
    _frames.pop_back();
}

// Returns how many elements the caller should visit: the data's count, or the `size` passed in
// when there is no usable array, which keeps the list's length as it was.
std::size_t JsonFieldReader::EnterArray(std::size_t size) {
    Frame& top = Top();
    if (top.value == nullptr) return size;
    if (!top.value->is_array()) {
        WrongType("an array");
        // Silences the elements still to be visited, so a wrong type is reported once and not
        // again for each of them.
        top.value = nullptr;
        return size;
    }
    return top.value->size();
}

// When the frame holds an array, `index` must be below the count EnterArray returned, as the
// access is unchecked.
void JsonFieldReader::EnterElement(std::size_t index) {
    const Frame& top = Top();
    const nlohmann::json* element = top.value != nullptr ? &(*top.value)[index] : nullptr;
    JsonPointer at = top.at / index;
    // Elements inherit the list's rule: with a range of 0 to 1, [0.5, 2] is faulty at index 1, and
    // a required list of references refuses null entries. It is copied first because the push may
    // move `top`.
    const FieldRule rule = top.rule;
    _frames.push_back({element, std::move(at), {}, rule});
}

void JsonFieldReader::LeaveElement() {
    _frames.pop_back();
}

// Clearing the value of a non-object makes every field inside it look absent without a "missing
// field" problem, and makes LeaveStruct skip its check.
void JsonFieldReader::EnterStruct() {
    Frame& top = Top();
    if (top.value == nullptr || top.value->is_object()) return;
    WrongType("an object");
    top.value = nullptr;
}

// Must run after the struct's fields were entered and before its own frame is popped, since it
// compares the object's keys with those in `seen`. A misspelt key such as "sped" is reported here,
// at its own pointer.
void JsonFieldReader::LeaveStruct() {
    const Frame& top = Top();
    if (top.value == nullptr) return;
    for (const auto& [key, value] : top.value->items()) {
        if (std::find(top.seen.begin(), top.seen.end(), key) == top.seen.end()) {
            _problems.Add(top.at / key, "unknown field \"" + key + "\"");
        }
    }
}

}  // namespace rt
