#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "runtime/core/Vec3.h"

namespace rt {

/// A picture in memory: rows of RGBA pixels, one byte a channel, from the top-left. The
/// atlas is read into one and screenshots are written from one.
class PixelImage final {
public:
    /// `width` x `height` pixels of one colour.
    PixelImage(int width, int height, Color color = {0.0f, 0.0f, 0.0f, 1.0f});

    /// The largest width and height a PNG may declare: the atlas is 2048 wide, and a
    /// picture of this size already takes 256 MiB once decoded.
    static constexpr int MaxSide = 8192;

    struct Size {
        int width = 0;
        int height = 0;
    };

    /// The size a PNG's header declares, from its first 29 bytes (the signature and the
    /// IHDR chunk); throws std::runtime_error when they are no PNG header or declare a side
    /// of 0 or above `MaxSide`.
    static Size PngSize(std::span<const unsigned char> header);
    /// Decodes a PNG held in memory as RGBA. Nothing but a PNG is taken, and its size is
    /// checked by `PngSize` before a pixel is decoded; throws std::runtime_error saying what
    /// is wrong (the caller adds the file name).
    static PixelImage DecodePng(std::span<const unsigned char> png);
    /// Reads and decodes the PNG `file` (a regular file); throws std::runtime_error naming
    /// the file when it is missing, unreadable or no PNG `DecodePng` takes.
    static PixelImage Load(const std::filesystem::path& file);
    /// Writes the picture as a PNG; throws std::runtime_error naming the file when any of
    /// it cannot be written (a full disk, a closed pipe).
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
