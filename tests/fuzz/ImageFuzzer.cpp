// The image reader on arbitrary bytes, as the atlas image may hold them: it either decodes a
// PNG no larger than PixelImage::MaxSide a side, at the size its header declares, or throws
// std::runtime_error saying why not; it never reads past the bytes, and never asks for more
// memory than the declared size needs.

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>

#include "FuzzFolder.h"
#include "runtime/render/PixelImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const unsigned char> bytes(data, size);
    rt::PixelImage::Size declared;
    try {
        declared = rt::PixelImage::PngSize(bytes);
    } catch (const std::runtime_error&) {
        try {
            rt::PixelImage::DecodePng(bytes);
        } catch (const std::runtime_error&) {
            return 0;
        }
        fuzz::Require(false, "what has no PNG header is never decoded");
    }
    fuzz::Require(declared.width >= 1 && declared.width <= rt::PixelImage::MaxSide &&
                      declared.height >= 1 && declared.height <= rt::PixelImage::MaxSide,
                  "a declared size lies within the bounds");
    try {
        const rt::PixelImage image = rt::PixelImage::DecodePng(bytes);
        fuzz::Require(image.Width() == declared.width && image.Height() == declared.height,
                      "a decoded image has the size its header declares");
    } catch (const std::runtime_error&) {
    }
    return 0;
}
