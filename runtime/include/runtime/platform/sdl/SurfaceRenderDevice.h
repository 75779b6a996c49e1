#pragma once

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "runtime/platform/sdl/WindowRenderDevice.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/render/WindowRasteriser.h"

namespace rt {

/// The window's render device on a machine that draws in software: our WindowRasteriser
/// draws each frame at the size the window shows it, straight into the window's surface
/// where its pixels are laid out as the rasteriser's (else into memory of its own, copied
/// across), and Present hands the surface to the display. The pictures are the ones SDL's
/// software renderer drew. Nothing waits for the display: the loop paces the frames.
/// Screenshots are drawn at the target's size.
class SurfaceRenderDevice final : public WindowRenderDevice {
public:
    /// Draws for `window` into a `width` x `height` target from the atlas image's `pixels`.
    SurfaceRenderDevice(SDL_Window* window, PixelImage pixels, int width, int height);

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    /// Draws nothing while the window has no area (it is minimised).
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override;
    void SavePng(const std::filesystem::path& file) override;
    const char* Name() const override { return "software"; }
    bool WaitsForDisplay() const override { return false; }

private:
    SDL_Window* _window;
    WindowRasteriser _rasteriser;
    int _width = 0;
    int _height = 0;
    // The last frame, kept for screenshots drawn at the target's size.
    SpriteBatch _batch;
    Color _clear;
    // The frame when the window's surface lays its pixels out otherwise.
    std::vector<std::uint32_t> _own;
};

}  // namespace rt
