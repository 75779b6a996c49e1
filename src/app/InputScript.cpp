/*
 * Turns JSON Lines text into a list of inputs sorted by frame and hands them out as frames come.
 * Load reads the file whole and passes it to Parse, which gives each non-blank line to ParseLine
 * and sorts the results; TakeFrame then walks the list with a cursor that moves only forward. The
 * Read helpers check one field at a time, and a bad field ends the load through Fail with an
 * InputScriptError, so no partly read script comes back.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string_view>
#include <system_error>

#include "app/CommandLine.h"

namespace app {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::string& file, int line, const std::string& message) {
    throw InputScriptError(file + ":" + std::to_string(line) + ": " + message);
}

float ReadCoordinate(const json& entry, const char* key, const std::string& file, int line) {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number()) {
        Fail(file, line, std::string("field \"") + key + "\": expected a number of pixels");
    }
    // A finger may leave the screen, but not by more than the largest screen: a position of
    // 1e39 would be infinite as a float, and the ship it steers would never be anywhere again.
    const double pixels = it->get<double>();
    if (pixels < -MaxScreenSide || pixels > MaxScreenSide) {
        Fail(file, line,
             std::string("field \"") + key + "\": expected pixels from -" +
                 std::to_string(MaxScreenSide) + " to " + std::to_string(MaxScreenSide) + ", got " +
                 it->dump());
    }
    return static_cast<float>(pixels);
}

std::string ReadText(const json& value, const char* key, const std::string& file, int line) {
    // The type is tested first because get_ref throws nlohmann's own error on a value that is not
    // a string, without file and line.
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(file, line, std::string("field \"") + key + "\": expected a non-empty string");
    }
    return value.get<std::string>();
}

/// A pad's axis or button by SDL's name, or a failure listing the names.
template <class E>
E ReadPadName(const json& value, const char* key, std::optional<E> (*named)(std::string_view),
              const std::string& file, int line) {
    const std::string name = ReadText(value, key, file, line);
    if (const std::optional<E> found = named(name)) return *found;
    // Reached only when the lookup failed, to list the names that would have done; E{} merely
    // picks the enum.
    std::string names;
    for (const char* known : rt::EnumNames(E{}))
        names += std::string(names.empty() ? "" : ", ") + known;
    Fail(file, line,
         std::string("field \"") + key + "\": expected one of " + names + ", got \"" + name + "\"");
}

float ReadAxisValue(const json& entry, rt::PadAxis axis, const std::string& file, int line) {
    // A trigger has no negative side: -0.5 is accepted for LeftX but refused for LeftTrigger.
    const bool trigger = axis == rt::PadAxis::LeftTrigger || axis == rt::PadAxis::RightTrigger;
    const float least = trigger ? 0.0f : -1.0f;
    const auto it = entry.find("value");
    if (it == entry.end() || !it->is_number() || it->get<double>() < least ||
        it->get<double>() > 1.0) {
        Fail(file, line,
             std::string("field \"value\": expected a number from ") + (trigger ? "0" : "-1") +
                 " to 1");
    }
    return it->get<float>();
}

bool ReadDown(const json& entry, const std::string& file, int line) {
    const auto it = entry.find("down");
    if (it == entry.end() || !it->is_boolean()) {
        Fail(file, line, "field \"down\": expected true or false");
    }
    return it->get<bool>();
}

// The fields that go with one kind of line: a pointer's place, an axis's value, a button's
// state.
bool IsCompanion(std::string_view key) {
    // A key listed here is left out of the kind count in ParseLine and checked against the kind
    // afterwards. CompanionProblem must know each one, as its last return takes whatever is left
    // to be "down".
    return key == "x" || key == "y" || key == "value" || key == "down";
}

/// Why `key` cannot go with a line of `kind`; empty when it can.
std::string CompanionProblem(std::string_view key, ScriptedInput::Kind kind) {
    using Kind = ScriptedInput::Kind;
    if (key == "x" || key == "y") {
        const bool pointer =
            kind == Kind::PointerDown || kind == Kind::PointerMove || kind == Kind::PointerUp;
        return pointer ? "" : "field \"x\"/\"y\": only pointer lines have a position";
    }
    if (key == "value") {
        return kind == Kind::PadAxis ? "" : "field \"value\": only pad lines have a value";
    }
    return kind == Kind::PadButton ? ""
                                   : "field \"down\": only padbutton lines say whether it is down";
}

ScriptedInput ParseLine(const std::string& text, const std::string& file, int line) {
    // The false turns exceptions off: bad text gives a discarded value, which can then be reported
    // with its line.
    const json entry = json::parse(text, nullptr, false);
    if (entry.is_discarded()) Fail(file, line, "not valid JSON");
    if (!entry.is_object()) Fail(file, line, "expected a JSON object");

    ScriptedInput input;
    const auto frame = entry.find("frame");
    if (frame == entry.end() || !frame->is_number_integer() || frame->get<long long>() < 0) {
        Fail(file, line, "field \"frame\": expected a frame number of 0 or more");
    }
    input.frame = frame->get<long long>();

    int kinds = 0;
    // Keys come in alphabetical order, not the file's, so a companion may turn up before or after
    // its kind; the readers therefore look companions up in `entry` themselves.
    for (const auto& [key, value] : entry.items()) {
        if (key == "frame" || IsCompanion(key)) continue;
        ++kinds;
        if (key == "pointer") {
            const std::string phase = ReadText(value, "pointer", file, line);
            if (phase == "down") {
                input.kind = ScriptedInput::Kind::PointerDown;
            } else if (phase == "move") {
                input.kind = ScriptedInput::Kind::PointerMove;
            } else if (phase == "up") {
                input.kind = ScriptedInput::Kind::PointerUp;
            } else {
                Fail(file, line,
                     "field \"pointer\": expected down, move or up, got \"" + phase + "\"");
            }
            input.position = {ReadCoordinate(entry, "x", file, line),
                              ReadCoordinate(entry, "y", file, line)};
        } else if (key == "press") {
            input.kind = ScriptedInput::Kind::Press;
            input.target = ReadText(value, "press", file, line);
        } else if (key == "key" || key == "keydown" || key == "keyup") {
            input.kind = key == "key"       ? ScriptedInput::Kind::Key
                         : key == "keydown" ? ScriptedInput::Kind::KeyDown
                                            : ScriptedInput::Kind::KeyUp;
            input.target = ReadText(value, key.c_str(), file, line);
        } else if (key == "pad") {
            input.kind = ScriptedInput::Kind::PadAxis;
            input.axis = ReadPadName(value, "pad", &rt::PadAxisNamed, file, line);
            input.value = ReadAxisValue(entry, input.axis, file, line);
        } else if (key == "padbutton") {
            input.kind = ScriptedInput::Kind::PadButton;
            input.button = ReadPadName(value, "padbutton", &rt::PadButtonNamed, file, line);
            input.down = ReadDown(entry, file, line);
        } else {
            Fail(file, line, "field \"" + key + "\": unknown");
        }
    }
    // Zero kinds is a line such as {"frame": 5}; two is one with both "key" and "press", where the
    // later one has overwritten the kind and target by now.
    if (kinds != 1) {
        Fail(file, line,
             "expected exactly one of \"pointer\", \"press\", \"key\", \"keydown\", "
             "\"keyup\", \"pad\" or \"padbutton\"");
    }
    // Has to wait until the kind is settled: {"frame": 1, "key": "A", "x": 4} passes the loop
    // above and fails here, because "x" goes only with pointer lines.
    for (const auto& [key, value] : entry.items()) {
        if (!IsCompanion(key)) continue;
        if (const std::string problem = CompanionProblem(key, input.kind); !problem.empty()) {
            Fail(file, line, problem);
        }
    }
    return input;
}

}  // namespace

InputScript InputScript::Load(const std::filesystem::path& file) {
    // A folder opens as a stream that reads as empty, and would pass for a script of nothing.
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) {
        throw InputScriptError(file.string() + ": a folder, not a file");
    }
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw InputScriptError(file.string() + ": cannot be read");
    std::ostringstream text;
    // An empty file inserts nothing, which marks `text` as failed but leaves its string empty, so
    // it parses to a script of no inputs.
    text << stream.rdbuf();
    if (stream.bad()) throw InputScriptError(file.string() + ": cannot be read");
    return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    // Blank lines are counted though skipped, so the number in a message matches the file. The \r
    // left by CRLF endings is whitespace to JSON as well and needs no stripping.
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        script._inputs.push_back(ParseLine(line, fileName, number));
    }
    // Lines may name their frames in any order. The sort is stable because inputs of one frame
    // must keep file order: a down and an up on frame 7 could otherwise swap.
    std::stable_sort(
        script._inputs.begin(), script._inputs.end(),
        [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

std::vector<ScriptedInput> InputScript::TakeFrame(long long frame) {
    std::vector<ScriptedInput> taken;
    // Entries of earlier frames are dropped, not delivered late. With inputs on frames 2, 2 and 5,
    // asking for 2 gives two, 3 gives none, and 6 skips past the one on 5.
    while (_next < _inputs.size() && _inputs[_next].frame <= frame) {
        if (_inputs[_next].frame == frame) taken.push_back(_inputs[_next]);
        ++_next;
    }
    return taken;
}

}  // namespace app
