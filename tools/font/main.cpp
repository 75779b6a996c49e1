// font_maker: draws the game's own pixel font into the sprites folder.
//   font_maker <sprites-folder> [--scale N]
// writes <sprites-folder>/font/<code>.png for every printable ASCII character (white on
// transparent, each font pixel an N x N block, default 4, so the glyphs stay crisp when
// drawn large) and <sprites-folder>/blank.png, the small white square that plain-colour
// UI images draw from. The atlas packer names their regions "font/<code>" and "blank".
#include <stb_image_write.h>

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "PixelFont.h"

namespace {

constexpr const char* Usage = "usage: font_maker <sprites-folder> [--scale N]";
constexpr int BlankSize = 8;

struct Pixels {
    int width;
    int height;
    std::vector<std::uint8_t> rgba;
};

/// White everywhere, so filtering at a glyph's edge never darkens it; only alpha varies.
template <class LitAt>
Pixels Draw(int width, int height, LitAt lit) {
    Pixels image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4, 255)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.rgba[(std::size_t(y) * width + x) * 4 + 3] = lit(x, y) ? 255 : 0;
        }
    }
    return image;
}

bool Write(const std::filesystem::path& file, const Pixels& image) {
    if (stbi_write_png(file.c_str(), image.width, image.height, 4, image.rgba.data(),
                       image.width * 4) != 0) {
        return true;
    }
    std::cerr << "font_maker: cannot write " << file.string() << "\n";
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> folders;
    int scale = 4;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--scale" && i + 1 < argc) {
            const std::string_view text = argv[++i];
            const auto [end, error] =
                std::from_chars(text.data(), text.data() + text.size(), scale);
            if (error != std::errc() || end != text.data() + text.size() || scale < 1) {
                std::cerr << "font_maker: --scale needs a whole number of at least 1\n";
                return 1;
            }
        } else if (arg.starts_with("--")) {
            std::cerr << Usage << "\n";
            return 1;
        } else {
            folders.push_back(arg);
        }
    }
    if (folders.size() != 1) {
        std::cerr << Usage << "\n";
        return 1;
    }
    const std::filesystem::path sprites(folders[0]);
    std::error_code error;
    std::filesystem::create_directories(sprites / "font", error);
    if (error) {
        std::cerr << "font_maker: cannot create " << (sprites / "font").string() << ": "
                  << error.message() << "\n";
        return 1;
    }
    using tools::PixelFont;
    for (int code = PixelFont::FirstCode; code <= PixelFont::LastCode; ++code) {
        const Pixels glyph =
            Draw(PixelFont::CellWidth * scale, PixelFont::CellHeight * scale,
                 [&](int x, int y) { return PixelFont::Lit(code, x / scale, y / scale); });
        if (!Write(sprites / "font" / (std::to_string(code) + ".png"), glyph)) return 1;
    }
    return Write(sprites / "blank.png", Draw(BlankSize, BlankSize, [](int, int) { return true; }))
               ? 0
               : 1;
}
