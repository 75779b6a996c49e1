#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/core/Vec3.h"

namespace rt {

/// A picture in memory: rows of RGBA pixels, one byte a channel, from the top-left. The
/// atlas is read into one and screenshots are written from one.
class PixelImage final {
public:
    /// `width` x `height` pixels of one colour.
    PixelImage(int width, int height, Color color = {0.0f, 0.0f, 0.0f, 1.0f});

    /// Reads a PNG (or any picture stb_image knows) as RGBA; throws std::runtime_error
    /// naming the file when it is missing or unreadable.
    static PixelImage Load(const std::filesystem::path& file);
    /// Writes the picture as a PNG; throws std::runtime_error naming the file on failure.
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }
    /// The first byte (red) of the pixel at (x, y).
    std::uint8_t* Pixel(int x, int y) { return &_bytes[Offset(x, y)]; }
    const std::uint8_t* Pixel(int x, int y) const { return &_bytes[Offset(x, y)]; }
    std::uint8_t* Bytes() { return _bytes.data(); }
    const std::uint8_t* Bytes() const { return _bytes.data(); }
    void Fill(Color color);

    /// A colour channel (0 to 1, clamped) as a byte, rounded to the nearest.
    static std::uint8_t ToByte(float channel);

private:
    std::size_t Offset(int x, int y) const {
        return (static_cast<std::size_t>(y) * static_cast<std::size_t>(_width) +
                static_cast<std::size_t>(x)) *
               4;
    }

    int _width;
    int _height;
    std::vector<std::uint8_t> _bytes;
};

}  // namespace rt
