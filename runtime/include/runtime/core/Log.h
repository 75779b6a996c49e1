#pragma once

#include <string_view>

namespace rt {

/// Reports a problem the player or developer should know of, on stderr. The game goes on.
void LogWarning(std::string_view message);
/// Reports a fault that stops what was being done (bad data, a bad command line).
void LogError(std::string_view message);

}  // namespace rt
