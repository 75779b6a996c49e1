#pragma once

#include <string_view>

namespace rt {

/// Names the application in every message from here on ("<name>: warning: ..."); the
/// application sets it once at start.
void SetLogName(std::string_view name);

/// Tells the developer something worth knowing of the run (the seed it chose), on stderr.
void LogNote(std::string_view message);
/// Reports a problem the player or developer should know of, on stderr. The game goes on.
void LogWarning(std::string_view message);
/// Reports a fault that stops what was being done (bad data, a bad command line).
void LogError(std::string_view message);

}  // namespace rt
