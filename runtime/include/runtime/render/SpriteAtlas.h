#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/render/PixelImage.h"

namespace rt {

/// The built sprite sheet: one image and the named rectangles in it that sprites draw.
/// Sprites refer to regions by name in data and by index once loaded. The data loader
/// builds it from the assets folder's atlas.json.
class SpriteAtlas final {
public:
    /// A rectangle of the image in pixels, from its top-left corner.
    struct Region {
        std::string name;
        int x = 0;
        int y = 0;
        int w = 0;
        int h = 0;

        /// The rectangle as atlas.json spells it ({"x", "y", "w", "h"}).
        void VisitFields(FieldVisitor& v) {
            v.Field("x", x);
            v.Field("y", y);
            v.Field("w", w);
            v.Field("h", h);
        }
    };

    /// An atlas with no image and no regions: every sprite name is unknown to it.
    SpriteAtlas() = default;
    /// Regions keep their order as indices; of two regions with one name, the first counts.
    /// `pixelsPerUnit` image pixels make one world unit of a sprite drawn at scale 1.
    SpriteAtlas(std::filesystem::path image, std::vector<Region> regions,
                int pixelsPerUnit = DefaultPixelsPerUnit);

    static constexpr int DefaultPixelsPerUnit = 32;

    /// The image file; empty for an empty atlas.
    const std::filesystem::path& Image() const { return _image; }
    /// The image's pixels, read now: plain white for an atlas with no image (it has nothing
    /// to show). Throws std::runtime_error naming the file when it is missing, unreadable,
    /// or smaller than a region needs.
    PixelImage LoadPixels() const;
    /// Whether `region` lies wholly inside an image of `size` (its far edges computed
    /// without overflow, however large the numbers).
    static bool Inside(const Region& region, PixelImage::Size size);
    /// The index of the region named `name`, or -1.
    int Find(std::string_view name) const;
    /// The region at an index `Find` returned.
    const Region& GetRegion(int index) const {
        return _regions.at(static_cast<std::size_t>(index));
    }
    const std::vector<Region>& Regions() const { return _regions; }
    int PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    std::filesystem::path _image;
    std::vector<Region> _regions;
    std::map<std::string, int, std::less<>> _byName;
    int _pixelsPerUnit = DefaultPixelsPerUnit;
};

}  // namespace rt
