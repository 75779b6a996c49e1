#include "data/JsonFile.h"

#include <algorithm>

#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

constexpr std::size_t LongestQuote = 60;

/// nlohmann's message without its "[json.exception…] parse error at …: " preamble, since
/// the problem carries its own line and column.
std::string SyntaxMessage(const nlohmann::json::parse_error& error) {
    const std::string text = error.what();
    const std::size_t preamble = text.find("parse error");
    const std::size_t colon = text.find(": ", preamble == std::string::npos ? 0 : preamble);
    return colon == std::string::npos ? text : text.substr(colon + 2);
}

/// The offset of the first bracket that opens more than `MaxJsonNesting` arrays and objects
/// at once, or npos. Counted before parsing, so no later pass over the value (building
/// objects, describing it in a message, freeing it) recurses without bound.
std::size_t TooDeepAt(const std::string& text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\') {
                ++i;
            } else if (c == '"') {
                inString = false;
            }
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > MaxJsonNesting) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string::npos;
}

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           ProblemLog& problems) {
    std::string text;
    if (std::string problem = ReadRegularFile(file, text); !problem.empty()) {
        problems.Add(JsonPointer(), std::move(problem));
        return std::nullopt;
    }
    // `at` is the offset of the character the author should look at.
    const auto addAt = [&](std::size_t at, const std::string& message) {
        at = std::min(at, text.size());
        const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
        std::size_t lineStart = 0;
        if (at > 0) {
            const std::size_t newline = text.rfind('\n', at - 1);
            if (newline != std::string::npos) lineStart = newline + 1;
        }
        const int column = static_cast<int>(at - lineStart) + 1;
        problems.AddAt(line, column, message);
    };
    if (const std::size_t deep = TooDeepAt(text); deep != std::string::npos) {
        addAt(deep,
              "arrays and objects nested more than " + std::to_string(MaxJsonNesting) + " deep");
        return std::nullopt;
    }
    try {
        return nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& parseError) {
        // `byte` counts the characters read up to and including the one that broke the
        // parse.
        addAt(parseError.byte > 0 ? parseError.byte - 1 : 0, SyntaxMessage(parseError));
        return std::nullopt;
    } catch (const nlohmann::json::out_of_range& rangeError) {
        // A number too large for a double ("1e999"); nlohmann names it but not where it is,
        // so the first place its text appears stands for it.
        const std::string what = rangeError.what();
        const std::size_t open = what.find('\'');
        const std::size_t close = what.rfind('\'');
        const std::string number =
            open < close ? what.substr(open + 1, close - open - 1) : std::string();
        const std::size_t found = number.empty() ? std::string::npos : text.find(number);
        addAt(found == std::string::npos ? 0 : found, "number " + number + " is out of range");
        return std::nullopt;
    }
}

std::string DescribeJson(const nlohmann::json& value) {
    if (value.is_array()) return "an array";
    if (value.is_object()) return "an object";
    std::string text = value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (text.size() > LongestQuote) text = text.substr(0, LongestQuote) + "...";
    return text;
}

bool ExpectObject(const nlohmann::json& value, const JsonPointer& at, ProblemLog& problems) {
    if (value.is_object()) return true;
    problems.Add(at, "expected an object, found " + DescribeJson(value));
    return false;
}

const std::string* RequiredText(const nlohmann::json& object, const JsonPointer& at,
                                const char* key, ProblemLog& problems) {
    const auto found = object.find(key);
    if (found == object.end()) {
        problems.Add(at, std::string("missing \"") + key + "\"");
        return nullptr;
    }
    if (!found->is_string()) {
        problems.Add(at / key, "expected a string, found " + DescribeJson(*found));
        return nullptr;
    }
    return &found->get_ref<const std::string&>();
}

void CheckKeys(const nlohmann::json& object, const JsonPointer& at,
               std::initializer_list<std::string_view> known, ProblemLog& problems) {
    for (const auto& [key, value] : object.items()) {
        if (std::find(known.begin(), known.end(), key) == known.end()) {
            problems.Add(at / key, "unknown key \"" + key + "\"");
        }
    }
}

}  // namespace rt
