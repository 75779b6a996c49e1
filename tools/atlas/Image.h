#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

/// An RGBA image of 8 bits a channel with rows from the top, as the asset tools read and
/// write it: the sprite maker draws into one, the atlas packer copies them into the atlas.
class Image final {
public:
    struct Pixel {
        std::uint8_t r = 0;
        std::uint8_t g = 0;
        std::uint8_t b = 0;
        std::uint8_t a = 0;

        bool operator==(const Pixel&) const = default;
    };

    Image() = default;
    /// A fully transparent image.
    Image(int width, int height);

    /// Decodes a PNG (or any format stb_image reads) to RGBA; throws AssetError naming `file`.
    static Image Read(const std::filesystem::path& file);
    /// The image as PNG bytes; the same pixels always give the same bytes.
    std::vector<std::uint8_t> EncodePng() const;
    /// Writes the PNG to `file`; throws AssetError naming it.
    void Write(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    Pixel At(int x, int y) const { return _pixels[Index(x, y)]; }
    void Set(int x, int y, Pixel pixel) { _pixels[Index(x, y)] = pixel; }

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
               static_cast<std::size_t>(x);
    }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace tools
