#include "app/InputScript.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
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
    if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
        Fail(file, line, std::string("field \"") + key + "\": expected a non-empty string");
    }
    return value.get<std::string>();
}

ScriptedInput ParseLine(const std::string& text, const std::string& file, int line) {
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
    for (const auto& [key, value] : entry.items()) {
        if (key == "frame" || key == "x" || key == "y") continue;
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
        } else if (key == "key") {
            input.kind = ScriptedInput::Kind::Key;
            input.target = ReadText(value, "key", file, line);
        } else {
            Fail(file, line, "field \"" + key + "\": unknown");
        }
    }
    if (kinds != 1) Fail(file, line, "expected exactly one of \"pointer\", \"press\" or \"key\"");
    if (input.kind == ScriptedInput::Kind::Press || input.kind == ScriptedInput::Kind::Key) {
        if (entry.contains("x") || entry.contains("y")) {
            Fail(file, line, "field \"x\"/\"y\": only pointer lines have a position");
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
    text << stream.rdbuf();
    if (stream.bad()) throw InputScriptError(file.string() + ": cannot be read");
    return Parse(text.str(), file.string());
}

InputScript InputScript::Parse(const std::string& text, const std::string& fileName) {
    InputScript script;
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        script._inputs.push_back(ParseLine(line, fileName, number));
    }
    std::stable_sort(
        script._inputs.begin(), script._inputs.end(),
        [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return script;
}

std::vector<ScriptedInput> InputScript::TakeFrame(long long frame) {
    std::vector<ScriptedInput> taken;
    while (_next < _inputs.size() && _inputs[_next].frame <= frame) {
        if (_inputs[_next].frame == frame) taken.push_back(_inputs[_next]);
        ++_next;
    }
    return taken;
}

}  // namespace app
