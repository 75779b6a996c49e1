/*
 * Turns a sprite batch into pixels through SDL. Draw converts the vertices, picks a texture for
 * each quad of six indices and submits the quads in runs, and Pixels copies the finished surface
 * out. Mirrored textures are made on first use and kept until the destructor. They are copied from
 * the atlas image given to the constructor, which is held by reference and must outlive this
 * object.
 */
#include "SdlSoftwareReference.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace reference {
namespace {

// SDL keeps just the latest error message, so this has to be called straight after the failing
// call, before another SDL call can replace the text.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

SDL_Color ToSdl(rt::Color color) {
    return {rt::PixelImage::ToByte(color.r), rt::PixelImage::ToByte(color.g),
            rt::PixelImage::ToByte(color.b), rt::PixelImage::ToByte(color.a)};
}

SDL_Texture* MakeTexture(SDL_Renderer* renderer, int width, int height, const void* pixels) {
    SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, width, height);
    // The pitch of width * 4 means tightly packed rows of four-byte pixels. RGBA32 names the byte
    // order R, G, B, A in memory, whatever the machine's endianness, so the image's bytes can be
    // handed over as they are.
    if (texture == nullptr || SDL_UpdateTexture(texture, nullptr, pixels, width * 4) != 0 ||
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND) != 0) {
        Fail("cannot make a texture");
    }
    return texture;
}

}  // namespace

SdlSoftwareReference::SdlSoftwareReference(const rt::PixelImage& atlas, int width, int height)
    : _atlasPixels(atlas) {
    _surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (_surface == nullptr) Fail("cannot make the reference surface");
    _renderer = SDL_CreateSoftwareRenderer(_surface);
    if (_renderer == nullptr) Fail("cannot make SDL's software renderer");
    _atlas = MakeTexture(_renderer, atlas.Width(), atlas.Height(), atlas.Bytes());
}

SdlSoftwareReference::~SdlSoftwareReference() {
    // Textures belong to the renderer, and the renderer draws into the surface, so they are
    // released in that order; destroying the renderer first would leave the texture pointers
    // dangling.
    for (auto& [block, texture] : _mirrored) SDL_DestroyTexture(texture);
    SDL_DestroyTexture(_atlas);
    SDL_DestroyRenderer(_renderer);
    SDL_FreeSurface(_surface);
}

void SdlSoftwareReference::Draw(const rt::SpriteBatch& batch, rt::Vec2 target, rt::Color clear) {
    const auto vertices = batch.Vertices();
    const auto indices = batch.Indices();
    const float atlasWidth = static_cast<float>(_atlasPixels.Width());
    const float atlasHeight = static_cast<float>(_atlasPixels.Height());
    const float scaleX = static_cast<float>(_surface->w) / target.x;
    const float scaleY = static_cast<float>(_surface->h) / target.y;
    std::vector<SDL_Vertex> drawn(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const rt::SpriteBatch::Vertex& v = vertices[i];
        // With a 1080-wide target and a 540-wide picture the scale is 0.5: a position of 101
        // becomes 50.5 and rounds away from zero to 51. Texels are divided by the atlas size
        // because SDL takes texture coordinates from 0 to 1.
        drawn[i] = {{std::round(v.position.x * scaleX), std::round(v.position.y * scaleY)},
                    ToSdl(v.color),
                    {v.texel.x / atlasWidth, v.texel.y / atlasHeight}};
    }
    // Upright mirrored quads from mirrored copies of their blocks (decided on the positions
    // before rounding).
    std::vector<SDL_Texture*> textures(indices.size() / 6, _atlas);
    for (std::size_t quad = 0; quad < textures.size(); ++quad) {
        // Relies on the batch's index order: top left, top right and bottom right come first, and
        // bottom left is the sixth. The fourth and fifth indices are not read.
        const int* corners = &indices[quad * 6];
        const auto topLeft = static_cast<std::size_t>(corners[0]);
        const auto topRight = static_cast<std::size_t>(corners[1]);
        const auto bottomRight = static_cast<std::size_t>(corners[2]);
        const auto bottomLeft = static_cast<std::size_t>(corners[5]);
        const rt::Vec2 a = vertices[topLeft].position, b = vertices[topRight].position;
        const rt::Vec2 c = vertices[bottomRight].position, d = vertices[bottomLeft].position;
        const rt::Vec2 from = vertices[topLeft].texel;
        const rt::Vec2 across = vertices[topRight].texel;
        const rt::Vec2 down = vertices[bottomLeft].texel;
        // The smaller texel is the block's origin, and the direction of travel gives the flip. A
        // quad whose texels run from x 48 to x 32 has x 32, w 16 and flipX set.
        const Block block{static_cast<int>(std::min(from.x, across.x)),
                          static_cast<int>(std::min(from.y, down.y)),
                          static_cast<int>(std::abs(across.x - from.x)),
                          static_cast<int>(std::abs(down.y - from.y)),
                          across.x < from.x,
                          down.y < from.y};
        // Exact comparison is meant: a quad turned even slightly has unequal corners and is left
        // to the atlas texture.
        const bool upright = a.y == b.y && d.y == c.y && a.x == d.x && b.x == c.x;
        // The casts above drop fractions, so a quad between texels would get a block that is not
        // quite its own.
        const bool wholeTexels = std::floor(from.x) == from.x && std::floor(from.y) == from.y &&
                                 std::floor(across.x) == across.x && std::floor(down.y) == down.y;
        // Mirrored copies the block texel by texel without checking bounds, so an empty block or
        // one reaching past the atlas has to be kept from it.
        const bool inAtlas = block.x >= 0 && block.y >= 0 && block.w > 0 && block.h > 0 &&
                             block.x + block.w <= _atlasPixels.Width() &&
                             block.y + block.h <= _atlasPixels.Height();
        if (!(block.flipX || block.flipY) || !upright || !wholeTexels || !inAtlas) continue;
        textures[quad] = Mirrored(block);
        // The copy is already flipped, so the coordinates run plainly across the whole of it. They
        // are written into the shared vertex array: a quad sharing one of these vertices would be
        // changed too.
        drawn[topLeft].tex_coord = {0.0f, 0.0f};
        drawn[topRight].tex_coord = {1.0f, 0.0f};
        drawn[bottomRight].tex_coord = {1.0f, 1.0f};
        drawn[bottomLeft].tex_coord = {0.0f, 1.0f};
    }
    const SDL_Color background = ToSdl(clear);
    SDL_SetRenderDrawColor(_renderer, background.r, background.g, background.b, background.a);
    SDL_RenderClear(_renderer);
    // Joins just neighbouring quads, which keeps the batch's order where sprites overlap. Textures
    // A, A, M, A give three calls of 12, 6 and 6 indices; an empty batch gives none.
    for (std::size_t first = 0, end = 0; first < textures.size(); first = end) {
        end = first + 1;
        while (end < textures.size() && textures[end] == textures[first]) ++end;
        if (SDL_RenderGeometry(_renderer, textures[first], drawn.data(),
                               static_cast<int>(drawn.size()), indices.data() + first * 6,
                               static_cast<int>((end - first) * 6)) != 0) {
            Fail("cannot draw the batch");
        }
    }
    // SDL queues render commands; without the flush Pixels could read the surface before they are
    // carried out.
    SDL_RenderFlush(_renderer);
}

std::vector<std::uint32_t> SdlSoftwareReference::Pixels() const {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(_surface->w) * _surface->h);
    for (int y = 0; y < _surface->h; ++y) {
        // The surface's pitch may be wider than its pixels, so rows are copied one at a time into
        // the tightly packed result.
        std::memcpy(&pixels[static_cast<std::size_t>(y) * _surface->w],
                    static_cast<const std::uint8_t*>(_surface->pixels) + y * _surface->pitch,
                    static_cast<std::size_t>(_surface->w) * 4);
    }
    return pixels;
}

SDL_Texture* SdlSoftwareReference::Mirrored(const Block& block) {
    // Looking up a new block inserts a null entry, filled through this reference at the end. If
    // making the texture throws, the entry stays null and the next call tries again.
    SDL_Texture*& texture = _mirrored[block];
    if (texture != nullptr) return texture;
    rt::PixelImage copy(block.w, block.h);
    for (int y = 0; y < block.h; ++y) {
        for (int x = 0; x < block.w; ++x) {
            // For a block at x 32 of width 16 with flipX, column 0 of the copy takes atlas column
            // 47 and column 15 takes column 32.
            const int fromX = block.x + (block.flipX ? block.w - 1 - x : x);
            const int fromY = block.y + (block.flipY ? block.h - 1 - y : y);
            std::memcpy(copy.Pixel(x, y), _atlasPixels.Pixel(fromX, fromY), 4);
        }
    }
    texture = MakeTexture(_renderer, block.w, block.h, copy.Bytes());
    return texture;
}

}  // namespace reference
