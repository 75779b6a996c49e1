/*
 * Writes a packed atlas as an image and a JSON description of its regions. Write creates the
 * folder, saves the image, then saves ToJson's text beside it.
 */
#include "PackedAtlas.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "AssetError.h"

namespace tools {

// Assembles the layout by hand and uses the JSON library just to quote and escape strings. The
// separator starts as a bare newline and gains a comma after the first region, so no comma trails;
// no regions gives an empty object.
std::string PackedAtlas::ToJson(const std::string& imageName, int pixelsPerUnit) const {
    std::string text = "{\n    \"image\": " + nlohmann::json(imageName).dump() +
                       ",\n    \"pixelsPerUnit\": " + std::to_string(pixelsPerUnit) +
                       ",\n    \"regions\": {";
    const char* separator = "\n";
    for (const Region& region : regions) {
        text += separator;
        text += "        " + nlohmann::json(region.name).dump() +
                ": {\"x\": " + std::to_string(region.x) + ", \"y\": " + std::to_string(region.y) +
                ", \"w\": " + std::to_string(region.w) + ", \"h\": " + std::to_string(region.h) +
                "}";
        separator = ",\n";
    }
    return text + "\n    }\n}\n";
}

void PackedAtlas::Write(const std::filesystem::path& folder, int pixelsPerUnit) const {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw AssetError(folder.string() + ": cannot be created (" + error.message() + ")");
    // Goes first: if it throws, an existing atlas.json has not been truncated yet.
    image.Write(folder / "atlas.png");
    const std::filesystem::path json = folder / "atlas.json";
    std::ofstream out(json, std::ios::binary | std::ios::trunc);
    out << ToJson("atlas.png", pixelsPerUnit);
    if (!out.good()) throw AssetError(json.string() + ": cannot be written");
}

}  // namespace tools
