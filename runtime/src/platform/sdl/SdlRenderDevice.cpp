/*
 * Draws sprite batches through SDL's renderer into an off-screen texture of the game's resolution,
 * then shows that texture scaled and letterboxed in the window. The constructor uploads the atlas
 * once; after that a frame is Draw, then Present. Both, like SavePng, choose their own render
 * target first, so none depends on where the last call left it. A change of size replaces the
 * texture and loses the drawn frame, so a Draw has to come before the next Present or SavePng.
 */
#include "runtime/platform/sdl/SdlRenderDevice.h"

#include <stdexcept>
#include <string>

#include "render/Letterbox.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {
namespace {

// Reads SDL's last error, so it has to be called before another SDL call can overwrite that text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Color ToSdl(Color color) {
    return {PixelImage::ToByte(color.r), PixelImage::ToByte(color.g), PixelImage::ToByte(color.b),
            PixelImage::ToByte(color.a)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Renderer* renderer, const SpriteAtlas& atlas,
                                 const PixelImage& pixels, int width, int height)
    : _renderer(renderer) {
    // RGBA32 means the bytes lie in memory as red, green, blue, alpha on any machine. A row takes
    // four bytes a pixel: an image 512 wide has a pitch of 2048.
    _atlas.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
    if (!_atlas ||
        SDL_UpdateTexture(_atlas.get(), nullptr, pixels.Bytes(), pixels.Width() * 4) != 0 ||
        SDL_SetTextureBlendMode(_atlas.get(), SDL_BLENDMODE_BLEND) != 0) {
        Fail("cannot make a texture of the atlas image " + atlas.Image().string());
    }
    _atlasWidth = static_cast<float>(pixels.Width());
    _atlasHeight = static_cast<float>(pixels.Height());
    SetTargetSize(width, height);
}

const char* SdlRenderDevice::Name() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "unknown";
}

void SdlRenderDevice::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("render target size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    }
    // The same size again keeps the texture and the frame in it. Testing _target lets the first
    // call through, and also a retry after a failed creation, which leaves _target empty with the
    // old size still recorded.
    if (_target && width == _width && height == _height) return;
    _target.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_TARGET, width, height));
    if (!_target) {
        Fail("cannot create a " + std::to_string(width) + "x" + std::to_string(height) +
             " render target");
    }
    // The window shows the target scaled: smooth it rather than drop whole rows. The frame
    // replaces what is under it, whatever alpha its clear colour had.
    SDL_SetTextureScaleMode(_target.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(_target.get(), SDL_BLENDMODE_NONE);
    _width = width;
    _height = height;
}

Vec2 SdlRenderDevice::TargetSize() const {
    return {static_cast<float>(_width), static_cast<float>(_height)};
}

void SdlRenderDevice::Draw(const SpriteBatch& batch, Color clear) {
    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    // The vector stays between frames, so its memory is used again.
    _vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SpriteBatch::Vertex& v = vertices[i];
        // Atlas positions arrive in texels but SDL wants fractions of the texture: texel 64 of an
        // atlas 256 wide becomes 0.25.
        _vertices[i] = {{v.position.x, v.position.y},
                        ToSdl(v.color),
                        {v.texel.x / _atlasWidth, v.texel.y / _atlasHeight}};
    }
    if (SDL_SetRenderTarget(_renderer.get(), _target.get()) != 0)
        Fail("cannot draw into the render target");
    const SDL_Color background = ToSdl(clear);
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer.get());
    // An empty batch still leaves a cleared target, so the frame is plain background and not the
    // previous picture.
    if (indices.empty()) return;
    if (SDL_RenderGeometry(_renderer.get(), _atlas.get(), _vertices.data(),
                           static_cast<int>(_vertices.size()), indices.data(),
                           static_cast<int>(indices.size())) != 0) {
        Fail("cannot draw the frame");
    }
}

void SdlRenderDevice::Present() {
    if (SDL_SetRenderTarget(_renderer.get(), nullptr) != 0) Fail("cannot draw into the window");
    // Clears the whole window to black; what the copy below leaves uncovered becomes the bars.
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    int outputWidth = 0, outputHeight = 0;
    // The output size is in pixels, which can differ from the window's size on a high-density
    // display.
    SDL_GetRendererOutputSize(_renderer.get(), &outputWidth, &outputHeight);
    const Letterbox box = Letterbox::Fit(_width, _height, outputWidth, outputHeight);
    const SDL_Rect place{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(_renderer.get(), _target.get(), nullptr, &place);
    SDL_RenderPresent(_renderer.get());
}

void SdlRenderDevice::SavePng(const std::filesystem::path& file) {
    // Present leaves the window as the render target; reading from the texture instead gives the
    // frame at the game's resolution, without bars or scaling.
    if (SDL_SetRenderTarget(_renderer.get(), _target.get()) != 0)
        Fail("cannot read the frame back for " + file.string());
    PixelImage image(_width, _height);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes(),
                             _width * 4) != 0) {
        Fail("cannot read the frame back for " + file.string());
    }
    image.SavePng(file);
}

}  // namespace rt
