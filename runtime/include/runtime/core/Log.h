#pragma once

#include <string>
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

/// Text from outside the game (an address, an argument) as a message quotes it: in double
/// quotes, with quotes, backslashes and every byte outside printable ASCII escaped as
/// "\xNN", so it can neither break the line nor pass for part of the message.
std::string Quoted(std::string_view text);

}  // namespace rt
