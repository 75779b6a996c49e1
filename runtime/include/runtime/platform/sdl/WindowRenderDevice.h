#pragma once

#include <SDL.h>

#include <memory>

#include "runtime/render/PixelImage.h"
#include "runtime/render/RenderDevice.h"

namespace rt {

class SpriteAtlas;

/// A render device that shows its frames in a window, letterboxed with black bars. The game
/// always draws in the target's pixels (`TargetSize`); how a frame reaches the window is the
/// device's own business.
class WindowRenderDevice : public RenderDevice {
public:
    /// The device for `window`, drawing a `width` x `height` target from `atlas`, whose image
    /// is already read into `pixels`: SDL's accelerated renderer on a graphics card, and our
    /// own rasteriser into the window's surface where the machine draws in software (no
    /// accelerated renderer, or one whose OpenGL driver is itself a software rasteriser, or
    /// SDL_RENDER_DRIVER=software). Throws std::runtime_error when neither can draw.
    static std::unique_ptr<WindowRenderDevice> Open(SDL_Window* window, const SpriteAtlas& atlas,
                                                    PixelImage pixels, int width, int height);

    /// Whether `renderer`, accelerated in name, is drawn by the processor: an OpenGL driver
    /// that rasterises in software (Mesa's llvmpipe, softpipe and swrast, SwiftShader), as on
    /// a machine without a graphics card or under a virtual X server.
    static bool RasterisesInSoftware(SDL_Renderer* renderer);

    /// The renderer's name for the log: SDL's ("opengl", "direct3d11"), or "software".
    virtual const char* Name() const = 0;
    /// Whether Present waits for the display's refresh; a loop must pace itself otherwise.
    virtual bool WaitsForDisplay() const = 0;
};

}  // namespace rt
