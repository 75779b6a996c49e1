#include "data/JsonFile.h"

#include <algorithm>
#include <fstream>
#include <iterator>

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

}  // namespace

std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file,
                                           ProblemLog& problems) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        problems.Add(JsonPointer(), "file not found");
        return std::nullopt;
    }
    if (!std::filesystem::is_regular_file(file, error)) {
        problems.Add(JsonPointer(), "not a file");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    if (!in && !in.eof()) {
        problems.Add(JsonPointer(), "cannot be read");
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
