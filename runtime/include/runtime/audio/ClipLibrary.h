#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "runtime/audio/AudioClip.h"

namespace rt {

/// The game's sounds folder: finds a clip by name, decodes it once and keeps it for the
/// life of the library, so every source naming the same clip shares one decoded copy.
/// Used from the frame-loop thread only.
class ClipLibrary final {
public:
    explicit ClipLibrary(std::filesystem::path folder);

    /// The clip `<name>.wav` or `<name>.ogg` under the folder (`name` may hold subfolders
    /// separated by "/"). Throws std::runtime_error naming the file and the fault when the
    /// name is not a plain relative name, no such file exists, both exist, or the file
    /// cannot be read or decoded.
    std::shared_ptr<const AudioClip> Load(const std::string& name);

    const std::filesystem::path& Folder() const { return _folder; }

private:
    std::filesystem::path _folder;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
};

}  // namespace rt
