#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace rt {

/// The game's project.json: the scene a run starts in, where the built sprites and sounds
/// live, and the data assets the application loads before the first scene.
struct ProjectSettings {
    std::string firstScene;
    /// The folder holding atlas.json and sounds/, already joined to the data folder.
    std::filesystem::path assetsFolder;
    std::vector<std::string> startupAssets;
};

}  // namespace rt
