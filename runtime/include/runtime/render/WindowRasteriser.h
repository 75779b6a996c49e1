#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "runtime/core/Vec3.h"
#include "runtime/render/PixelImage.h"

namespace rt {

class SpriteBatch;

/// Draws the frames of a window on a machine that draws in software. Its pictures are, pixel
/// for pixel, the ones SDL 2's software renderer made of the same batch when the window
/// drew through it (the rounding of SDL's blitters included), so the game looks as it did;
/// it takes a fraction of the time: texels are read from blocks whose clear runs are skipped
/// and opaque runs copied, tints are baked into those blocks once, draws that later opaque
/// draws hide are left out, and a large frame is shared out among threads by rows.
class WindowRasteriser final {
public:
    /// Rows of 32-bit pixels in SDL's ARGB8888 layout (alpha in the top byte), `stride`
    /// pixels apart: a window's surface, or memory of one's own.
    struct Frame {
        std::uint32_t* pixels;
        int width;
        int height;
        std::ptrdiff_t stride;
    };

    /// Draws from the atlas image's pixels; frames of more than `PixelsPerThread` pixels are
    /// shared among up to `maxThreads` threads.
    explicit WindowRasteriser(PixelImage atlas, int maxThreads = DefaultThreads());
    ~WindowRasteriser();
    WindowRasteriser(const WindowRasteriser&) = delete;
    WindowRasteriser& operator=(const WindowRasteriser&) = delete;

    /// Clears `frame` to `clear` and draws `batch`, whose positions are pixels of a
    /// `target`-sized frame, scaled to `frame`'s size.
    void Draw(const SpriteBatch& batch, Vec2 target, Color clear, const Frame& frame);

    /// A frame of the default window's size (540 x 960) is drawn on one thread.
    static constexpr int PixelsPerThread = 540 * 960;
    static int DefaultThreads();

private:
    struct State;
    std::unique_ptr<State> _state;
};

}  // namespace rt
