/*
 * Moves images between files and RGBA pixels in memory, with stb doing the decoding and encoding.
 * Read and Write go through byte buffers, and failures surface as AssetError.
 */
#include "Image.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <fstream>
#include <iterator>

#include "AssetError.h"

namespace tools {

static_assert(sizeof(Image::Pixel) == 4, "pixels are handed to stb as packed RGBA bytes");

// Pixels are value-initialised to zero, hence transparent. Widening before multiplying keeps the
// count from overflowing int.
Image::Image(int width, int height)
    : _width(width),
      _height(height),
      _pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

Image Image::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(file.string() + ": cannot be opened");
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in),
                                           std::istreambuf_iterator<char>()};
    int width = 0;
    int height = 0;
    int channels = 0;
    // The final 4 makes stb convert to RGBA whatever the file stores; channels only receives the
    // file's own count.
    unsigned char* decoded = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                   &width, &height, &channels, 4);
    if (decoded == nullptr) {
        throw AssetError(file.string() + ": not a readable image (" + stbi_failure_reason() + ")");
    }
    Image image(width, height);
    const auto* pixels = reinterpret_cast<const Pixel*>(decoded);
    // Copies width * height pixels, since stb's buffer has to be released with stbi_image_free.
    image._pixels.assign(pixels, pixels + image._pixels.size());
    stbi_image_free(decoded);
    return image;
}

std::vector<std::uint8_t> Image::EncodePng() const {
    std::vector<std::uint8_t> png;
    // stb takes a plain function pointer, so the lambda captures nothing and gets the vector
    // through context. It appends because the data may come in several pieces.
    const auto append = [](void* context, void* data, int size) {
        auto* out = static_cast<std::vector<std::uint8_t>*>(context);
        const auto* bytes = static_cast<const std::uint8_t*>(data);
        out->insert(out->end(), bytes, bytes + size);
    };
    if (stbi_write_png_to_func(append, &png, _width, _height, 4, _pixels.data(), _width * 4) == 0) {
        throw AssetError("cannot encode a " + std::to_string(_width) + " x " +
                         std::to_string(_height) + " image as PNG");
    }
    return png;
}

void Image::Write(const std::filesystem::path& file) const {
    // Encoded before the file is opened, so a failed encode leaves an existing file untouched.
    const std::vector<std::uint8_t> png = EncodePng();
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out.good()) throw AssetError(file.string() + ": cannot be written");
}

}  // namespace tools
