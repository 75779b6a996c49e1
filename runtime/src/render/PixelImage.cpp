#include "runtime/render/PixelImage.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

namespace rt {

PixelImage::PixelImage(int width, int height, Color color)
    : _width(std::max(width, 0)),
      _height(std::max(height, 0)),
      _bytes(static_cast<std::size_t>(_width) * static_cast<std::size_t>(_height) * 4) {
    Fill(color);
}

PixelImage PixelImage::Load(const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    int channels = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(
        stbi_load(file.string().c_str(), &width, &height, &channels, 4), stbi_image_free);
    if (!pixels) {
        throw std::runtime_error("cannot read the image " + file.string() + ": " +
                                 stbi_failure_reason());
    }
    PixelImage image(width, height);
    std::memcpy(image._bytes.data(), pixels.get(), image._bytes.size());
    return image;
}

void PixelImage::SavePng(const std::filesystem::path& file) const {
    if (stbi_write_png(file.string().c_str(), _width, _height, 4, _bytes.data(), _width * 4) == 0) {
        throw std::runtime_error("cannot write the picture " + file.string());
    }
}

void PixelImage::Fill(Color color) {
    const std::uint8_t pixel[4] = {ToByte(color.r), ToByte(color.g), ToByte(color.b),
                                   ToByte(color.a)};
    for (std::size_t i = 0; i < _bytes.size(); i += 4) std::memcpy(&_bytes[i], pixel, 4);
}

std::uint8_t PixelImage::ToByte(float channel) {
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace rt
