#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "Image.h"

namespace tools {

/// The sprite sheet the game draws from: one image and the named rectangle of each sprite
/// in it. Written as atlas.png and atlas.json, the pair the runtime's data loader reads.
struct PackedAtlas final {
    /// Where a sprite's own pixels lie, from the image's top-left corner; the border of
    /// repeated edge pixels around it is not part of the region.
    struct Region {
        std::string name;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;
    };

    Image image;
    /// Sorted by name.
    std::vector<Region> regions;

    /// atlas.json's text: the image file name, the pixels per world unit and one region a
    /// line, so a changed sprite shows as a small diff.
    std::string ToJson(const std::string& imageName, int pixelsPerUnit) const;
    /// Writes atlas.png and atlas.json into `folder`, creating it; throws AssetError.
    void Write(const std::filesystem::path& folder, int pixelsPerUnit) const;
};

}  // namespace tools
