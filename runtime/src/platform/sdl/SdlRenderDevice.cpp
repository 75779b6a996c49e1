#include "runtime/platform/sdl/SdlRenderDevice.h"

// On a graphics card a frame is one SDL_RenderGeometry call into a texture of the set size.
// SDL's software renderer is kept fast three ways, each leaving the picture as it was: the
// window's surface is shown directly rather than through an OpenGL texture; frames are
// rasterised at the size the window shows them, the vertices scaled and rounded to whole
// pixels there; and mirrored sprites are drawn from mirrored copies of their atlas blocks,
// made once. The frame is kept, so a screenshot draws it again at the set size.

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

#include "render/Letterbox.h"
#include "runtime/render/PixelImage.h"
#include "runtime/render/SpriteAtlas.h"

namespace rt {
namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Color ToSdl(Color color) {
    return {PixelImage::ToByte(color.r), PixelImage::ToByte(color.g), PixelImage::ToByte(color.b),
            PixelImage::ToByte(color.a)};
}

}  // namespace

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, const SpriteAtlas& atlas, int width,
                                 int height)
    : SdlRenderDevice(window, atlas, atlas.LoadPixels(), width, height) {}

SdlRenderDevice::SdlRenderDevice(SDL_Window* window, const SpriteAtlas& atlas, PixelImage pixels,
                                 int width, int height) {
    // The software renderer draws into the window's surface, which SDL would otherwise show
    // through an OpenGL texture: starting the GL driver costs more than drawing the frame,
    // and a machine that draws in software has no card to gain it back. The environment
    // variable still decides when it is set.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    _renderer.reset(SDL_CreateRenderer(
        window, -1,
        SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!_renderer) {
        _renderer.reset(
            SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE | SDL_RENDERER_TARGETTEXTURE));
    }
    if (!_renderer) Fail("cannot create a renderer for the window");
    SDL_RendererInfo info;
    _software = SDL_GetRendererInfo(_renderer.get(), &info) == 0 &&
                (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    SDL_GetRendererOutputSize(_renderer.get(), &_output.width, &_output.height);
    _atlas.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                   SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
    if (!_atlas ||
        SDL_UpdateTexture(_atlas.get(), nullptr, pixels.Bytes(), pixels.Width() * 4) != 0 ||
        SDL_SetTextureBlendMode(_atlas.get(), SDL_BLENDMODE_BLEND) != 0) {
        Fail("cannot make a texture of the atlas image " + atlas.Image().string());
    }
    _atlasWidth = static_cast<float>(pixels.Width());
    _atlasHeight = static_cast<float>(pixels.Height());
    if (_software) _pixels.emplace(std::move(pixels));
    SetTargetSize(width, height);
}

const char* SdlRenderDevice::RendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(_renderer.get(), &info) == 0 ? info.name : "unknown";
}

SdlRenderDevice::Size SdlRenderDevice::RasterSize(Size target, Size output, bool software) {
    const Letterbox box = Letterbox::Fit(target.width, target.height, output.width, output.height);
    if (!software || box.width < 1 || box.height < 1) return target;
    return {std::min(box.width, target.width), std::min(box.height, target.height)};
}

void SdlRenderDevice::SetTargetSize(int width, int height) {
    if (width < 1 || height < 1) {
        throw std::invalid_argument("render target size " + std::to_string(width) + "x" +
                                    std::to_string(height) + " has no area");
    }
    const Size target{width, height};
    if (_raster && target == _target) return;
    MakeRaster(target);
}

Vec2 SdlRenderDevice::TargetSize() const {
    return {static_cast<float>(_target.width), static_cast<float>(_target.height)};
}

void SdlRenderDevice::Draw(const SpriteBatch& batch, Color clear) {
    _clear = ToSdl(clear);
    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    _vertices.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const SpriteBatch::Vertex& v = vertices[i];
        _vertices[i] = {{v.position.x, v.position.y},
                        ToSdl(v.color),
                        {v.texel.x / _atlasWidth, v.texel.y / _atlasHeight}};
    }
    _indices.assign(indices.begin(), indices.end());
    if (_software) UnmirrorQuads(vertices);
    FitRaster();
    Rasterise(_raster.get(), _rasterSize);
}

void SdlRenderDevice::Present() {
    if (SDL_SetRenderTarget(_renderer.get(), nullptr) != 0) Fail("cannot draw into the window");
    SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(_renderer.get());
    SDL_GetRendererOutputSize(_renderer.get(), &_output.width, &_output.height);
    const Letterbox box =
        Letterbox::Fit(_target.width, _target.height, _output.width, _output.height);
    const SDL_Rect place{box.x, box.y, box.width, box.height};
    SDL_RenderCopy(_renderer.get(), _raster.get(), nullptr, &place);
    SDL_RenderPresent(_renderer.get());
}

void SdlRenderDevice::SavePng(const std::filesystem::path& file) {
    SDL_Texture* frame = _raster.get();
    Texture full;
    if (_rasterSize != _target) {
        full = MakeTexture(_target);
        Rasterise(full.get(), _target);
        frame = full.get();
    }
    if (SDL_SetRenderTarget(_renderer.get(), frame) != 0)
        Fail("cannot read the frame back for " + file.string());
    PixelImage image(_target.width, _target.height);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Bytes(),
                             _target.width * 4) != 0) {
        Fail("cannot read the frame back for " + file.string());
    }
    image.SavePng(file);
}

SdlRenderDevice::Texture SdlRenderDevice::MakeTexture(Size size) const {
    Texture texture(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                      SDL_TEXTUREACCESS_TARGET, size.width, size.height));
    if (!texture) {
        Fail("cannot create a " + std::to_string(size.width) + "x" + std::to_string(size.height) +
             " render target");
    }
    // The window shows the raster scaled when it is not the letterbox's size: smooth it
    // rather than drop whole rows. The frame replaces what is under it, whatever alpha its
    // clear colour had.
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return texture;
}

void SdlRenderDevice::MakeRaster(Size target) {
    const Size size = RasterSize(target, _output, _software);
    _raster = MakeTexture(size);
    _target = target;
    _rasterSize = size;
}

void SdlRenderDevice::FitRaster() {
    // A minimised window shows nothing: the raster stays as it was until the window is back.
    if (_output.width < 1 || _output.height < 1) return;
    if (RasterSize(_target, _output, _software) != _rasterSize) MakeRaster(_target);
}

void SdlRenderDevice::Rasterise(SDL_Texture* texture, Size size) {
    if (SDL_SetRenderTarget(_renderer.get(), texture) != 0)
        Fail("cannot draw into the render target");
    SDL_SetRenderDrawColor(_renderer.get(), _clear.r, _clear.g, _clear.b, _clear.a);
    SDL_RenderClear(_renderer.get());
    if (_indices.empty()) return;
    if (!_software) {
        DrawTriangles(_vertices, _atlas.get(), 0, _indices.size());
        return;
    }
    // SDL's software renderer cuts positions to whole pixels, a quad's corner and its size
    // each on its own, which opens a pixel's gap between quads that meet (the ground's
    // tiles). Rounded here to the pixels of the texture, quads that meet share their edge.
    const float scaleX = static_cast<float>(size.width) / static_cast<float>(_target.width);
    const float scaleY = static_cast<float>(size.height) / static_cast<float>(_target.height);
    _rounded = _vertices;
    for (SDL_Vertex& vertex : _rounded) {
        vertex.position = {std::round(vertex.position.x * scaleX),
                           std::round(vertex.position.y * scaleY)};
    }
    // Quads in a row drawn from the same texture go in one call.
    for (std::size_t first = 0, end = 0; first < _quadTextures.size(); first = end) {
        end = first + 1;
        while (end < _quadTextures.size() && _quadTextures[end] == _quadTextures[first]) ++end;
        DrawTriangles(_rounded, _quadTextures[first], first * 6, (end - first) * 6);
    }
}

void SdlRenderDevice::DrawTriangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture,
                                    std::size_t first, std::size_t count) {
    if (SDL_RenderGeometry(_renderer.get(), texture, vertices.data(),
                           static_cast<int>(vertices.size()), _indices.data() + first,
                           static_cast<int>(count)) != 0) {
        Fail("cannot draw the frame");
    }
}

// SDL's software renderer copies a quad that is an upright rectangle in one colour as a
// block of the texture, which is fast, except when the texture runs backwards across it (a
// mirrored sprite): then it mirrors the whole quad first, on screen or off, through
// temporary surfaces, several times slower. Such quads are drawn upright from a mirrored
// copy of their block, made once. Turned quads are filled as triangles either way and keep
// the atlas.
void SdlRenderDevice::UnmirrorQuads(std::span<const SpriteBatch::Vertex> vertices) {
    _quadTextures.assign(_indices.size() / 6, _atlas.get());
    for (std::size_t quad = 0; quad < _quadTextures.size(); ++quad) {
        // Six indices a quad: top-left, top-right, bottom-right, then back by bottom-left.
        const int* corners = &_indices[quad * 6];
        const auto topLeft = static_cast<std::size_t>(corners[0]);
        const auto topRight = static_cast<std::size_t>(corners[1]);
        const auto bottomRight = static_cast<std::size_t>(corners[2]);
        const auto bottomLeft = static_cast<std::size_t>(corners[5]);
        const Vec2 a = vertices[topLeft].position, b = vertices[topRight].position;
        const Vec2 c = vertices[bottomRight].position, d = vertices[bottomLeft].position;
        const Vec2 from = vertices[topLeft].texel;
        const Vec2 across = vertices[topRight].texel;
        const Vec2 down = vertices[bottomLeft].texel;
        const Mirrored block{static_cast<int>(std::min(from.x, across.x)),
                             static_cast<int>(std::min(from.y, down.y)),
                             static_cast<int>(std::abs(across.x - from.x)),
                             static_cast<int>(std::abs(down.y - from.y)),
                             across.x < from.x,
                             down.y < from.y};
        const bool upright = a.y == b.y && d.y == c.y && a.x == d.x && b.x == c.x;
        const bool wholeTexels = std::floor(from.x) == from.x && std::floor(from.y) == from.y &&
                                 std::floor(across.x) == across.x && std::floor(down.y) == down.y;
        const bool inAtlas = block.x >= 0 && block.y >= 0 && block.w > 0 && block.h > 0 &&
                             block.x + block.w <= _pixels->Width() &&
                             block.y + block.h <= _pixels->Height();
        if (!(block.flipX || block.flipY) || !upright || !wholeTexels || !inAtlas) continue;
        _quadTextures[quad] = MirroredTexture(block);
        _vertices[topLeft].tex_coord = {0.0f, 0.0f};
        _vertices[topRight].tex_coord = {1.0f, 0.0f};
        _vertices[bottomRight].tex_coord = {1.0f, 1.0f};
        _vertices[bottomLeft].tex_coord = {0.0f, 1.0f};
    }
}

SDL_Texture* SdlRenderDevice::MirroredTexture(const Mirrored& region) {
    Texture& texture = _mirrored[region];
    if (texture) return texture.get();
    PixelImage copy(region.w, region.h);
    for (int y = 0; y < region.h; ++y) {
        for (int x = 0; x < region.w; ++x) {
            const int fromX = region.x + (region.flipX ? region.w - 1 - x : x);
            const int fromY = region.y + (region.flipY ? region.h - 1 - y : y);
            std::memcpy(copy.Pixel(x, y), _pixels->Pixel(fromX, fromY), 4);
        }
    }
    texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                    SDL_TEXTUREACCESS_STATIC, region.w, region.h));
    if (!texture || SDL_UpdateTexture(texture.get(), nullptr, copy.Bytes(), region.w * 4) != 0 ||
        SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND) != 0) {
        _mirrored.erase(region);
        Fail("cannot make a texture of a mirrored sprite");
    }
    return texture.get();
}

}  // namespace rt
