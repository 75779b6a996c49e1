/*
 * Keeps an image as four RGBA bytes a pixel, and reads and writes it as PNG through stb. Loading
 * goes from the file's bytes through a check of the header to stb's decoder; the failures found on
 * the way are thrown as std::runtime_error, and Load puts the file's path in front of them. Saving
 * streams the encoder's output into a C file and reports the first error once the file is closed.
 */
#include "runtime/render/PixelImage.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

constexpr unsigned char PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// The signature, then the IHDR chunk's length, type, width and height.
constexpr std::size_t PngHeaderBytes = 8 + 4 + 4 + 4 + 4 + 5;

std::uint32_t BigEndian32(std::span<const unsigned char> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 |
           static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 |
           static_cast<std::uint32_t>(bytes[at + 3]);
}

/// Where the PNG encoder's output goes: a file, whose first failure is kept.
struct PngSink {
    std::FILE* file;
    int error = 0;

    static void Write(void* context, void* data, int size) {
        auto& sink = *static_cast<PngSink*>(context);
        // After a failed write the later pieces are dropped, so the first error stays the one
        // reported.
        if (sink.error != 0 || size <= 0) return;
        if (std::fwrite(data, 1, static_cast<std::size_t>(size), sink.file) !=
            static_cast<std::size_t>(size)) {
            // An `error` of 0 means no failure, so EIO stands in when errno was left at 0.
            sink.error = errno != 0 ? errno : EIO;
        }
    }
};

}  // namespace

// Negative sides become 0 and give an empty image. `_bytes` is sized from the clamped members, so
// `_width` and `_height` must be initialised before it; multiplying as size_t keeps large sides
// from overflowing int.
PixelImage::PixelImage(int width, int height, Color color)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
    Fill(color);
}

PixelImage::Size PixelImage::PngSize(std::span<const unsigned char> header) {
    // The length is tested first because std::equal reads eight bytes from `header`.
    if (header.size() < sizeof PngSignature ||
        !std::equal(std::begin(PngSignature), std::end(PngSignature), header.begin())) {
        throw std::runtime_error("not a PNG image (its first bytes are no PNG signature)");
    }
    // IHDR's length sits at byte 8, its type at 12, the width at 16 and the height at 20, and its
    // data is 13 bytes long. The length test comes first to keep these reads inside the span.
    if (header.size() < PngHeaderBytes || BigEndian32(header, 8) != 13 ||
        std::memcmp(header.data() + 12, "IHDR", 4) != 0) {
        throw std::runtime_error("damaged PNG image: no IHDR chunk after the signature");
    }
    const std::uint32_t width = BigEndian32(header, 16);
    const std::uint32_t height = BigEndian32(header, 20);
    // Judged from the header alone, an oversized picture is refused before DecodePng has stb
    // allocate its pixels.
    if (width == 0 || height == 0 || width > MaxSide || height > MaxSide) {
        throw std::runtime_error("a PNG image of " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels (each side must be 1 to " +
                                 std::to_string(MaxSide) + ")");
    }
    return {static_cast<int>(width), static_cast<int>(height)};
}

PixelImage PixelImage::DecodePng(std::span<const unsigned char> png) {
    // stb_image would guess among every format it knows; only a PNG gets this far, and
    // then it reads it as one.
    const Size size = PngSize(png);
    // stb takes the length as an int, so a longer span would be cut by the cast below.
    if (png.size() > static_cast<std::size_t>(INT_MAX)) {
        throw std::runtime_error("a PNG image too large to read");
    }
    int width = 0;
    int height = 0;
    int channels = 0;
    // The 4 asks stb for RGBA whatever channels the file has, which is what makes its buffer match
    // `_bytes` in the copy below. The deleter frees that buffer on the throwing paths too.
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &width, &height, &channels,
                              4),
        stbi_image_free);
    if (!pixels) {
        // stb_image gives no reason when its own allocations fail.
        const char* reason = stbi_failure_reason();
        throw std::runtime_error(reason != nullptr ? std::string("damaged PNG image: ") + reason
                                                   : "too little memory to decode the PNG image");
    }
    if (width != size.width || height != size.height) {
        throw std::runtime_error("damaged PNG image: decoded at a size its header does not give");
    }
    PixelImage image(width, height);
    std::memcpy(image._bytes.data(), pixels.get(), image._bytes.size());
    return image;
}

PixelImage PixelImage::Load(const std::filesystem::path& file) {
    std::string bytes;
    if (const std::string problem = ReadRegularFile(file, bytes); !problem.empty()) {
        throw std::runtime_error("cannot read the image " + file.string() + ": " + problem);
    }
    try {
        return DecodePng({reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()});
    } catch (const std::runtime_error& error) {
        throw std::runtime_error("cannot read the image " + file.string() + ": " + error.what());
    }
}

void PixelImage::SavePng(const std::filesystem::path& file) const {
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"),
                                                        std::fclose);
    if (!out) {
        throw std::runtime_error("cannot write the picture " + file.string() + " (" +
                                 std::strerror(errno) + ")");
    }
    PngSink sink{out.get()};
    const bool encoded = stbi_write_png_to_func(&PngSink::Write, &sink, _width, _height, 4,
                                                _bytes.data(), _width * 4) != 0;
    // stdio buffers its output, so a full disk may show only at the flush or the close; both
    // results are checked.
    if (sink.error == 0 && std::fflush(out.get()) != 0) sink.error = errno;
    // `release` gives up ownership first, so the deleter does not close the file a second time.
    if (std::fclose(out.release()) != 0 && sink.error == 0) sink.error = errno;
    if (!encoded || sink.error != 0) {
        throw std::runtime_error("cannot write the picture " + file.string() + " (" +
                                 (encoded ? std::strerror(sink.error) : "cannot encode it") + ")");
    }
}

void PixelImage::Fill(Color color) {
    const std::uint8_t pixel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a)};
    for (std::size_t i = 0; i < _bytes.size(); i += 4) std::memcpy(&_bytes[i], pixel, 4);
}

std::uint8_t PixelImage::ToByte(float channel) {
    // Adding 0.5 before the cast rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives
    // 255.5, cut to 255.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace rt
