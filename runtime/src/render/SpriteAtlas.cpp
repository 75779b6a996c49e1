#include "runtime/render/SpriteAtlas.h"

namespace rt {

SpriteAtlas::SpriteAtlas(std::filesystem::path image, std::vector<Region> regions,
                         int pixelsPerUnit)
    : _image(std::move(image)), _regions(std::move(regions)), _pixelsPerUnit(pixelsPerUnit) {
    for (std::size_t i = 0; i < _regions.size(); ++i) {
        _byName.emplace(_regions[i].name, static_cast<int>(i));
    }
}

PixelImage SpriteAtlas::LoadPixels() const {
    return _image.empty() ? PixelImage(1, 1, Color{}) : PixelImage::Load(_image);
}

int SpriteAtlas::Find(std::string_view name) const {
    const auto found = _byName.find(name);
    return found == _byName.end() ? -1 : found->second;
}

}  // namespace rt
