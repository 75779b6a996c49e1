#pragma once

#include <filesystem>

namespace app {

/// The game's data folder when the command line names none: the installed data, found
/// from the running binary's own folder by the path between the two that the install uses
/// (<prefix>/share/stratoblast/data for <prefix>/bin/stratoblast, whatever the prefix),
/// or, for a binary run where it was built, the source tree's data.
std::filesystem::path DefaultDataFolder();

}  // namespace app
