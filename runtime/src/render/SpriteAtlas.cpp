/*
 * Holds an image path with its named regions and turns them into checked pixels or an index looked
 * up by name. The pixels are read from disk on each LoadPixels call, not kept here.
 */
#include "runtime/render/SpriteAtlas.h"

#include <cstdint>
#include <stdexcept>

namespace rt {

SpriteAtlas::SpriteAtlas(std::filesystem::path image, std::vector<Region> regions,
                         int pixelsPerUnit)
    : _image(std::move(image)), _regions(std::move(regions)), _pixelsPerUnit(pixelsPerUnit) {
    for (std::size_t i = 0; i < _regions.size(); ++i) {
        _byName.emplace(_regions[i].name, static_cast<int>(i));
    }
}

PixelImage SpriteAtlas::LoadPixels() const {
    // With no image path there is nothing to check the regions against, so they go unchecked over
    // this single pixel.
    if (_image.empty()) return PixelImage(1, 1, Color{});
    PixelImage pixels = PixelImage::Load(_image);
    const PixelImage::Size size{pixels.Width(), pixels.Height()};
    for (const Region& region : _regions) {
        // Drawing reads every pixel of a region: one outside the image would read past it.
        if (!Inside(region, size)) {
            throw std::runtime_error(
                "the image " + _image.string() + " (" + std::to_string(size.width) + " x " +
                std::to_string(size.height) + ") does not hold the region \"" + region.name + "\"");
        }
    }
    return pixels;
}

// The sums are 64-bit so that a large x plus w cannot overflow int. A region may touch the edge: x
// 48 with w 16 fits a width of 64.
bool SpriteAtlas::Inside(const Region& region, PixelImage::Size size) {
    const auto right = std::int64_t{region.x} + region.w;
    const auto bottom = std::int64_t{region.y} + region.h;
    return region.x >= 0 && region.y >= 0 && region.w >= 0 && region.h >= 0 &&
           right <= size.width && bottom <= size.height;
}

int SpriteAtlas::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? -1 : found->second;
}

}  // namespace rt
