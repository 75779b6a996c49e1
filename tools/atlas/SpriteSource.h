#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace tools {

/// One sprite image to pack, under the region name the game's data uses for it: its path
/// relative to the sprites folder without the extension, with '/' between folders
/// ("ship", "demo/star", "font/65").
struct SpriteSource final {
    std::string name;
    std::filesystem::path file;
    Image image;

    /// Every PNG under `folder` (recursively, any case of ".png"), sorted by name so a
    /// rebuild packs them the same way. Throws AssetError naming the file for an unreadable
    /// image, both files for two that share a name, and the folder when it holds no PNG.
    static std::vector<SpriteSource> ReadFolder(const std::filesystem::path& folder);
    /// The region name of `file`, which lies under `folder`.
    static std::string RegionName(const std::filesystem::path& folder,
                                  const std::filesystem::path& file);
};

}  // namespace tools
