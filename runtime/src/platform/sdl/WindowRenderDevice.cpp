#include "runtime/platform/sdl/WindowRenderDevice.h"

#include <SDL_opengl.h>

#include <array>
#include <cctype>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "runtime/platform/sdl/SdlRenderDevice.h"
#include "runtime/platform/sdl/SurfaceRenderDevice.h"

namespace rt {
namespace {

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

/// Whether SDL_RENDER_DRIVER asks for SDL's software renderer.
bool SoftwareAskedFor() {
    const char* asked = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    return asked != nullptr && Lowered(asked) == "software";
}

/// Whether the machine may have a graphics card: on Linux its driver shows a device in
/// /dev/dri (or, NVIDIA's own, /dev/nvidiactl). Without one every OpenGL driver rasterises in
/// software, and loading one only to learn that costs some 60 MB and a quarter of a second.
bool MayHaveGraphicsCard() {
#if defined(__linux__)
    std::error_code error;
    const bool graphicsDevices = std::filesystem::is_directory("/dev/dri", error) &&
                                 !std::filesystem::is_empty("/dev/dri", error);
    return graphicsDevices || std::filesystem::exists("/dev/nvidiactl", error);
#else
    return true;
#endif
}

}  // namespace

bool WindowRenderDevice::RasterisesInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0) return false;
    if ((info.flags & SDL_RENDERER_SOFTWARE) != 0) return true;
    if (std::string_view(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString != nullptr ? getString(GL_RENDERER) : nullptr;
    if (name == nullptr) return false;
    const std::string driver = Lowered(reinterpret_cast<const char*>(name));
    constexpr std::array<std::string_view, 5> software = {"llvmpipe", "softpipe", "swrast",
                                                          "software rasterizer", "swiftshader"};
    for (std::string_view kind : software) {
        if (driver.find(kind) != std::string::npos) return true;
    }
    return false;
}

std::unique_ptr<WindowRenderDevice> WindowRenderDevice::Open(SDL_Window* window,
                                                             const SpriteAtlas& atlas,
                                                             PixelImage pixels, int width,
                                                             int height) {
    // Frames drawn in software go straight into the window's surface, which SDL would
    // otherwise show through an OpenGL texture: starting the driver costs more than drawing
    // a frame. The environment variable still decides when it is set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!SoftwareAskedFor() && MayHaveGraphicsCard()) {
        SDL_Renderer* renderer = SDL_CreateRenderer(
            window, -1,
            SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
        if (renderer != nullptr && !RasterisesInSoftware(renderer)) {
            return std::make_unique<SdlRenderDevice>(renderer, atlas, pixels, width, height);
        }
        if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    }
    return std::make_unique<SurfaceRenderDevice>(window, std::move(pixels), width, height);
}

}  // namespace rt
