/*
 * Rasterises sprite batches in software at the size the letterboxed frame has in the window, not
 * at the game's resolution. Draw writes straight into the window's surface when the pixel layouts
 * agree, otherwise into _own, which Present converts and copies across. Present then paints the
 * bars and shows the surface. Draw also keeps its batch and clear colour, from which SavePng
 * rasterises the frame anew.
 */
#include "runtime/platform/sdl/SurfaceRenderDevice.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "render/Letterbox.h"

namespace rt {
namespace {

/// Whether the rasteriser can draw straight into `surface`: 32-bit pixels with red, green
/// and blue where SDL's ARGB8888 has them (the alpha byte, if any, is not shown).
bool SharesLayout(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_ARGB8888 ||
           surface.format->format == SDL_PIXELFORMAT_RGB888;
}

}  // namespace

SurfaceRenderDevice::SurfaceRenderDevice(SDL_Window* window, PixelImage pixels, int width,
                                         int height)
    : _window(window), _rasteriser(std::move(pixels)) {
    SetTargetSize(width, height);
}

void SurfaceRenderDevice::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("render target size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    }
    _width = width;
    _height = height;
}

Vec2 SurfaceRenderDevice::TargetSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void SurfaceRenderDevice::Draw(const SpriteBatch& batch, Color clear) {
    // Kept before anything can return or throw, so SavePng has the latest frame even when the
    // window has no room for it.
    _batch = batch;
    _clear = clear;
    // Asked for on every call, because a resize makes the earlier surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot draw into the window: ") + SDL_GetError());
    }
    const Letterbox box = Letterbox::Fit(_width, _height, surface->w, surface->h);
    if (box.width < 1 || box.height < 1) return;
    WindowRasteriser::Frame frame{nullptr, box.width, box.height, box.width};
    if (SharesLayout(*surface)) {
        // SDL's pitch is in bytes, the stride in pixels. With a pitch of 5120 the stride is 1280,
        // and a box at x 0, y 40 starts 40 * 1280 = 51200 pixels in.
        const std::ptrdiff_t stride = surface->pitch / 4;
        frame.pixels = static_cast<std::uint32_t*>(surface->pixels) + box.y * stride + box.x;
        frame.stride = stride;
    } else {
        // Packed without gaps between rows, which is why the frame's stride starts out as
        // box.width.
        _own.resize(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height));
        frame.pixels = _own.data();
    }
    _rasteriser.Draw(batch, TargetSize(), clear, frame);
}

void SurfaceRenderDevice::Present() {
    SDL_Surface* surface = SDL_GetWindowSurface(_window);
    if (surface == nullptr) return;
    const Letterbox box = Letterbox::Fit(_width, _height, surface->w, surface->h);
    if (box.width < 1 || box.height < 1) return;
    if (!SharesLayout(*surface)) {
        // The own frame, converted by SDL into the window's pixel layout.
        SDL_Surface* own = SDL_CreateRGBSurfaceWithFormatFrom(
            _own.data(), box.width, box.height, 32, box.width * 4, SDL_PIXELFORMAT_ARGB8888);
        // A resize since Draw can give a box that _own was not drawn for; when the pixel counts
        // differ the frame is skipped, as the blit could read past the buffer. Freeing `own`
        // leaves the pixels alone, since they belong to _own.
        if (own == nullptr || _own.size() != static_cast<std::size_t>(box.width) * box.height) {
            SDL_FreeSurface(own);
            return;
        }
        // Copies the colours as they are, whatever alpha the frame holds.
        SDL_SetSurfaceBlendMode(own, SDL_BLENDMODE_NONE);
        SDL_Rect place{box.x, box.y, box.width, box.height};
        SDL_BlitSurface(own, nullptr, surface, &place);
        SDL_FreeSurface(own);
    }
    // The bars on the two sides the frame does not fill.
    const Uint32 black = SDL_MapRGB(surface->format, 0, 0, 0);
    // Top and bottom span the full width, the sides only the box's height, so no corner is painted
    // twice. For a 1280x800 surface and a 1280x720 box at y 40, the bottom bar starts at 760 and
    // is 40 high; the sides have no width and are skipped.
    const SDL_Rect bars[] = {
        {0, 0, surface->w, box.y},
        {0, box.y + box.height, surface->w, surface->h - box.y - box.height},
        {0, box.y, box.x, box.height},
        {box.x + box.width, box.y, surface->w - box.x - box.width, box.height}};
    for (const SDL_Rect& bar : bars) {
        if (bar.w > 0 && bar.h > 0) SDL_FillRect(surface, &bar, black);
    }
    SDL_UpdateWindowSurface(_window);
}

void SurfaceRenderDevice::SavePng(const std::filesystem::path& file) {
    std::vector<std::uint32_t> frame(static_cast<std::size_t>(_width) *
                                     static_cast<std::size_t>(_height));
    // Drawn at the game's resolution, so the picture does not depend on the window's size or on
    // Present.
    _rasteriser.Draw(_batch, TargetSize(), _clear, {frame.data(), _width, _height, _width});
    PixelImage image(_width, _height);
    std::uint8_t* out = image.Bytes();
    // Shifts take each ARGB word apart into red, green, blue, alpha whatever the machine's byte
    // order: 0xFF102030 is written as 10 20 30 FF.
    for (const std::uint32_t pixel : frame) {
        *out++ = static_cast<std::uint8_t>(pixel >> 16);
        *out++ = static_cast<std::uint8_t>(pixel >> 8);
        *out++ = static_cast<std::uint8_t>(pixel);
        *out++ = static_cast<std::uint8_t>(pixel >> 24);
    }
    image.SavePng(file);
}

}  // namespace rt
