// atlas_packer: packs every PNG under a sprites folder into the atlas the game draws from.
//   atlas_packer <sprites-folder> <output-folder> [--pixels-per-unit N] [--padding N]
//                [--power-of-two]
// writes <output-folder>/atlas.png and atlas.json; any problem is one line on stderr
// naming the file at fault, and exit status 1.
#include <charconv>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "AssetError.h"
#include "AtlasPacker.h"

namespace {

constexpr const char* Usage =
    "usage: atlas_packer <sprites-folder> <output-folder> [--pixels-per-unit N] "
    "[--padding N] [--power-of-two]";

// Reads a command-line value as a whole number no smaller than `least`. The parse must consume the
// entire text, so "8px" is refused, and so is a number too large for an int. A minus sign does
// parse, which leaves "-3" to fail against `least`.
int WholeNumber(std::string_view option, const char* text, int least) {
    int value = 0;
    // A null `text` means the option came last with no value after it. A string_view cannot be
    // built from a null pointer, so an empty one stands in and fails the check below.
    const std::string_view digits = text == nullptr ? std::string_view() : text;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        value < least) {
        throw tools::AssetError(std::string(option) + " needs a whole number of at least " +
                                std::to_string(least));
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        std::vector<std::string> folders;
        tools::AtlasPacker::Options options;
        int pixelsPerUnit = 32;
        for (int i = 1; i < argc; ++i) {
            const std::string_view arg = argv[i];
            // Moves `i` on to the value, so the loop does not go on to take it for a folder.
            const auto value = [&] { return i + 1 < argc ? argv[++i] : nullptr; };
            if (arg == "--pixels-per-unit") {
                pixelsPerUnit = WholeNumber(arg, value(), 1);
            } else if (arg == "--padding") {
                options.padding = WholeNumber(arg, value(), 0);
            } else if (arg == "--power-of-two") {
                options.powerOfTwo = true;
            } else if (arg.starts_with("--")) {
                throw tools::AssetError("unknown option " + std::string(arg));
            } else {
                folders.emplace_back(arg);
            }
        }
        // Counted once all arguments are read, so options may stand before, between or after the
        // two folders.
        if (folders.size() != 2) {
            std::cerr << Usage << "\n";
            return 1;
        }
        const auto sprites = tools::SpriteSource::ReadFolder(folders[0]);
        const tools::PackedAtlas atlas = tools::AtlasPacker(options).Pack(sprites);
        atlas.Write(folders[1], pixelsPerUnit);
        std::cout << "atlas_packer: " << atlas.regions.size() << " sprites into a "
                  << atlas.image.Width() << " x " << atlas.image.Height() << " atlas in "
                  << folders[1] << "\n";
        return 0;
    } catch (const std::exception& error) {
        // A wrong number of folders prints the usage line instead and never gets here.
        std::cerr << "atlas_packer: " << error.what() << "\n";
        return 1;
    }
}
