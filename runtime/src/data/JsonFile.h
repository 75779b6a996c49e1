#pragma once

// Reading the game's JSON files, and the small checks every reader of them shares.

#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/data/ProblemLog.h"

namespace rt {

/// How deep arrays and objects may nest in a data file: far deeper than any scene needs
/// (about a dozen), shallow enough that nothing reading the value can run out of stack.
inline constexpr int MaxJsonNesting = 64;

/// The JSON in `file`, or nothing once `problems` says why not: the file is missing, not a
/// regular file or unreadable, its text is not JSON, or it nests deeper than
/// `MaxJsonNesting` (the last two reported with the line and column of the fault).
std::optional<nlohmann::json> ReadJsonFile(const std::filesystem::path& file, ProblemLog& problems);

/// A JSON value as a message quotes it: scalars as written (long texts cut short), arrays
/// and objects by their kind.
std::string DescribeJson(const nlohmann::json& value);

/// Reports "expected an object" unless `value` is one.
bool ExpectObject(const nlohmann::json& value, const JsonPointer& at, ProblemLog& problems);

/// The text `key` of the JSON object `object` must hold, or null once the fault (missing,
/// not a text) is reported.
const std::string* RequiredText(const nlohmann::json& object, const JsonPointer& at,
                                const char* key, ProblemLog& problems);

/// Reports every key of the JSON object `object` that is not among `known`.
void CheckKeys(const nlohmann::json& object, const JsonPointer& at,
               std::initializer_list<std::string_view> known, ProblemLog& problems);

}  // namespace rt
