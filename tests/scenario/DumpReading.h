#pragma once

// Reading the state dump the game writes with --dump, for the scenario tests.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace scenario {

/// The dump's lines, one JSON object a frame.
std::vector<nlohmann::json> ParseDump(const std::string& text);

/// The object at `path` in a dumped frame; a test failure (and null) when absent.
const nlohmann::json& FindObject(const nlohmann::json& line, const std::string& path);

}  // namespace scenario
