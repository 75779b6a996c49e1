// sprite_maker: draws our own sprites and writes them as PNGs for the atlas packer.
//   sprite_maker <output-folder> [--set demo|game|icon|fixture]
// writes <output-folder>/<name>.png for every sprite of the set (demo by default).
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "AssetError.h"
#include "SpriteCanvas.h"
#include "SpriteCatalogue.h"

// Parses the arguments into a folder and a set name, picks that set's recipes, then renders and
// writes them one at a time. Returns 1 on bad usage or a caught exception, 0 otherwise.
int main(int argc, char** argv) {
    std::string set = "demo";
    std::filesystem::path folder;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--set" && i + 1 < argc) {
            set = argv[++i];
        } else if (folder.empty() && !arg.starts_with("--")) {
            folder = arg;
        } else {
            // An empty folder marks bad usage for the check below. A second folder, an unknown
            // option or a trailing --set lands here, and stopping at once keeps a later argument
            // from filling it again.
            folder.clear();
            break;
        }
    }
    if (folder.empty() || (set != "demo" && set != "game" && set != "icon" && set != "fixture")) {
        std::cerr << "usage: sprite_maker <output-folder> [--set demo|game|icon|fixture]\n";
        return 1;
    }
    // The set name was checked above, so the last branch can only mean fixture.
    const auto recipes = set == "demo"   ? tools::SpriteCatalogue::Demo()
                         : set == "game" ? tools::SpriteCatalogue::Game()
                         : set == "icon" ? tools::SpriteCatalogue::Icons()
                                         : tools::SpriteCatalogue::Fixture();
    try {
        for (const tools::SpriteRecipe& recipe : recipes) {
            const std::filesystem::path file = folder / (recipe.name + ".png");
            // A name may hold a subfolder: game/logo needs <folder>/game to exist before the
            // write.
            std::filesystem::create_directories(file.parent_path());
            tools::SpriteCanvas::Render(recipe).Write(file);
        }
    } catch (const std::exception& error) {
        // The first failure ends the run; sprites already written stay on disk.
        std::cerr << "sprite_maker: " << error.what() << "\n";
        return 1;
    }
    std::cout << "sprite_maker: " << recipes.size() << " " << set << " sprites in "
              << folder.string() << "\n";
    return 0;
}
