/*
 * Draws sprite batches into an offscreen target texture through SDL's renderer, then scales that
 * texture into a window or reads it back as a PNG. Both factories follow the same order: renderer,
 * atlas texture, target texture, since a texture belongs to the renderer that made it. Draw fills
 * the target and both Present and SavePng read it, so they show the last frame drawn. Present
 * leaves the window selected for drawing, which is why Draw and SavePng select the target again
 * before they start.
 */
#include "runtime/platform/sdl/SdlRenderDevice.h"

#include <stb/stb_image.h>
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "runtime/render/Letterbox.h"
#include "runtime/render/SpriteAtlas.h"

namespace rt {
namespace {

// Both textures use the software renderer's own pixel layout, so its blits take their
// fast paths; accelerated renderers all take it too.
constexpr Uint32 TextureFormat = SDL_PIXELFORMAT_ARGB8888;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// Clamping first keeps the cast in range, and adding 0.5 rounds to the nearest step: 0.5 becomes
// 127.5, then 128.
Uint8 Channel(float value) {
    return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_Color ToSdl(Color color) {
    return {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
}

}  // namespace

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::ForWindow(SDL_Window* window,
                                                            const SpriteAtlas& atlas, int width,
                                                            int height) {
    SDL_Renderer* renderer = SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE);
    if (renderer == nullptr) {
        // The fallback asks for no vsync, so Present cannot be counted on to pace the frames here.
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE);
    }
    if (renderer == nullptr) Fail("cannot create a renderer for the window");
    // The device takes over the renderer at once, so its destructor frees it if loading the atlas
    // or making the target throws. The window stays the caller's.
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice(window, nullptr, renderer));
    device->LoadAtlas(atlas);
    device->SetTargetSize(width, height);
    return device;
}

std::unique_ptr<SdlRenderDevice> SdlRenderDevice::Headless(const SpriteAtlas& atlas, int width,
                                                           int height) {
    // The renderer draws into the target texture, so the surface under it can stay tiny.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, TextureFormat);
    if (surface == nullptr) Fail("cannot create a surface to render on");
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (renderer == nullptr) {
        // No device owns the surface yet, so it has to be freed by hand before Fail throws.
        SDL_FreeSurface(surface);
        Fail("cannot create a software renderer");
    }
    std::unique_ptr<SdlRenderDevice> device(new SdlRenderDevice(nullptr, surface, renderer));
    device->LoadAtlas(atlas);
    device->SetTargetSize(width, height);
    return device;
}

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer)
    : _window(window), _surface(surface), _renderer(renderer) {}

// The order matters: destroying a renderer also frees its textures, so they must go first, and the
// surface goes last because the software renderer draws on it. The null checks cover a device
// whose setup threw halfway, and one made for a window, which has no surface.
SdlRenderDevice::~SdlRenderDevice() {
    if (_target != nullptr) SDL_DestroyTexture(_target);
    if (_atlas != nullptr) SDL_DestroyTexture(_atlas);
    SDL_DestroyRenderer(_renderer);
    if (_surface != nullptr) SDL_FreeSurface(_surface);
}

void SdlRenderDevice::LoadAtlas(const SpriteAtlas& atlas) {
    int width = 1;
    int height = 1;
    std::uint32_t white = 0xffffffffu;
    stbi_uc* pixels = reinterpret_cast<stbi_uc*>(&white);
    // An atlas without an image has no regions to draw; plain white keeps it drawable.
    const bool fromFile = !atlas.Image().empty();
    if (fromFile) {
        int channels = 0;
        pixels = stbi_load(atlas.Image().string().c_str(), &width, &height, &channels, 4);
        if (pixels == nullptr) {
            throw std::runtime_error("cannot read the atlas image " + atlas.Image().string() +
                                     ": " + stbi_failure_reason());
        }
    }
    std::vector<std::uint32_t> converted(static_cast<std::size_t>(width) * height);
    // RGBA32 names the byte order stb_image writes, whatever the machine's endianness, while
    // ARGB8888 is a packed 32-bit value. Both take four bytes a pixel, hence the same pitch on
    // both sides.
    const int converting = SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, pixels,
                                             width * 4, TextureFormat, converted.data(), width * 4);
    // The white fallback pixel is a local variable, so only an image from stb_image may be freed.
    // Doing it before the check below releases it on failure too.
    if (fromFile) stbi_image_free(pixels);
    if (converting != 0) Fail("cannot convert the atlas image " + atlas.Image().string());

    _atlas = SDL_CreateTexture(_renderer, TextureFormat, SDL_TEXTUREACCESS_STATIC, width, height);
    if (_atlas == nullptr || SDL_UpdateTexture(_atlas, nullptr, converted.data(), width * 4) != 0 ||
        SDL_SetTextureBlendMode(_atlas, SDL_BLENDMODE_BLEND) != 0) {
        Fail("cannot make a texture of the atlas image " + atlas.Image().string());
    }
    // Draw divides texel positions by this size to get texture coordinates from 0 to 1: texel 64
    // of an atlas 256 wide becomes 0.25.
    _atlasWidth = static_cast<float>(width);
    _atlasHeight = static_cast<float>(height);
}

void SdlRenderDevice::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("render target size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    }
    // Asking for the current size again keeps the texture and the frame in it.
    if (_target != nullptr && width == _width && height == _height) return;
    // The new target is made before the old one is destroyed, so if creation fails the device
    // keeps its previous target and size.
    SDL_Texture* target =
        SDL_CreateTexture(_renderer, TextureFormat, SDL_TEXTUREACCESS_TARGET, width, height);
    if (target == nullptr) {
        Fail("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
             " render target");
    }
    // The window shows the target scaled: smooth it rather than drop whole rows. The frame
    // replaces what is under it, whatever alpha its clear colour had.
    SDL_SetTextureScaleMode(target, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_NONE);
    if (_target != nullptr) SDL_DestroyTexture(_target);
    _target = target;
    _width = width;
    _height = height;
}

Vec2 SdlRenderDevice::TargetSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void SdlRenderDevice::UseTarget() {
    if (SDL_SetRenderTarget(_renderer, _target) != 0) Fail("cannot draw into the render target");
}

void SdlRenderDevice::Draw(const SpriteBatch& batch, Color clear) {
    UseTarget();
    const SDL_Color background = ToSdl(clear);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer);

    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    // Returning only after the clear makes an empty batch a plain background frame instead of
    // leaving the previous one in place.
    if (indices.empty()) return;
    _vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SpriteBatch::Vertex& v = vertices[i];
        _vertices[i] = {{v.position.x, v.position.y},
                        ToSdl(v.color),
                        {v.texel.x / _atlasWidth, v.texel.y / _atlasHeight}};
    }
    if (SDL_RenderGeometry(_renderer, _atlas, _vertices.data(), static_cast<int>(_vertices.size()),
                           indices.data(), static_cast<int>(indices.size())) != 0) {
        Fail("cannot draw the frame");
    }
}

void SdlRenderDevice::Present() {
    // Without a window there is nothing to show, but the target still holds the frame for SavePng.
    if (_window == nullptr) return;
    if (SDL_SetRenderTarget(_renderer, nullptr) != 0) Fail("cannot draw into the window");
    // Clearing to black paints the bars that the letterboxed copy leaves uncovered.
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
    SDL_RenderClear(_renderer);
    int windowWidth = 0;
    int windowHeight = 0;
    // The output size is in pixels, which on a high-DPI display can differ from the window's own
    // size.
    SDL_GetRendererOutputSize(_renderer, &windowWidth, &windowHeight);
    const Letterbox box = Letterbox::Fit(_width, _height, windowWidth, windowHeight);
    const SDL_Rect place{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(_renderer, _target, nullptr, &place);
    SDL_RenderPresent(_renderer);
}

void SdlRenderDevice::SavePng(const std::filesystem::path& file) {
    UseTarget();
    const int pitch = _width * 4;
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(pitch) * _height);
    if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) !=
        0) {
        Fail("cannot read the frame back for " + file.string());
    }
    // stb_image_write reports failure as 0 and sets no SDL error, so the exception is thrown here
    // without Fail.
    if (stbi_write_png(file.string().c_str(), _width, _height, 4, pixels.data(), pitch) == 0) {
        throw std::runtime_error("cannot write the screenshot " + file.string());
    }
}

}  // namespace rt
