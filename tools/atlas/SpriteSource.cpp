/*
 * Collects the PNG files under a folder as named sprites. ReadFolder first gathers paths by region
 * name, so clashes and an empty folder are reported before any image is decoded, then reads the
 * images in name order.
 */
#include "SpriteSource.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "AssetError.h"

namespace tools {

namespace {

bool IsPng(const std::filesystem::path& file) {
    std::string extension = file.extension().string();
    // The unsigned char parameter matters: std::tolower is undefined for negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}

}  // namespace

// Works on the path text alone, without touching the disk. Only the last extension goes:
// "demo/star.v2.png" gives "demo/star.v2".
std::string SpriteSource::RegionName(const std::filesystem::path& folder,
                                     const std::filesystem::path& file) {
    std::filesystem::path relative = file.lexically_relative(folder);
    relative.replace_extension();
    return relative.generic_string();
}

std::vector<SpriteSource> SpriteSource::ReadFolder(const std::filesystem::path& folder) {
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error)) {
        throw AssetError(folder.string() + ": no such folder");
    }
    // Keyed by name, so duplicates meet and the result comes out sorted on any file system.
    std::map<std::string, std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !IsPng(entry.path())) continue;
        const std::string name = RegionName(folder, entry.path());
        const auto [at, added] = files.emplace(name, entry.path());
        if (!added) {
            // Ordered, so the message does not depend on which file the iterator met first.
            const auto& [first, second] = std::minmax(at->second, entry.path());
            throw AssetError(first.string() + " and " + second.string() +
                             ": both make the region \"" + name + "\"");
        }
    }
    if (files.empty()) throw AssetError(folder.string() + ": no PNG images to pack");
    std::vector<SpriteSource> sprites;
    sprites.reserve(files.size());
    for (const auto& [name, file] : files) {
        Image image = Image::Read(file);
        // The packer clamps coordinates to 0..width - 1 and 0..height - 1, which needs at least
        // one pixel each way.
        if (image.Width() == 0 || image.Height() == 0) {
            throw AssetError(file.string() + ": the image is empty");
        }
        sprites.push_back({name, file, std::move(image)});
    }
    return sprites;
}

}  // namespace tools
