#pragma once

#include <SDL.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "runtime/render/PixelImage.h"
#include "runtime/render/RenderDevice.h"

namespace rt {

class SpriteAtlas;

/// The desktop window's render device: frames are drawn into a render-target texture with
/// `SDL_RenderGeometry` from the atlas texture (one call on a graphics card), then shown
/// letterboxed in the window with black bars. The renderer is accelerated with vsync where the
/// machine has one, SDL's software renderer otherwise. Headless runs use `SoftwareRenderDevice`
/// instead, which needs no window.
///
/// The game always draws in the target's pixels (`TargetSize`). A graphics card rasterises
/// the frame at that size; SDL's software renderer, whose cost grows with the pixels it
/// fills, rasterises it at the size the window shows it instead (see `RasterSize`), which
/// is a few times smaller and looks the same once letterboxed, and draws mirrored sprites
/// from mirrored copies of them, which it copies several times faster. Screenshots are drawn
/// at the target's size with either.
class SdlRenderDevice final : public RenderDevice {
public:
    struct Size {
        int width = 0;
        int height = 0;
        bool operator==(const Size&) const = default;
    };

    /// Draws for `window` into a `width` x `height` target. Throws std::runtime_error when
    /// SDL refuses, or naming the atlas image when it is missing or unreadable.
    SdlRenderDevice(SDL_Window* window, const SpriteAtlas& atlas, int width, int height);
    /// The same with `atlas`'s image already read into `pixels` (the desktop reads it while
    /// the game loads its data).
    SdlRenderDevice(SDL_Window* window, const SpriteAtlas& atlas, PixelImage pixels, int width,
                    int height);

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override;
    void SavePng(const std::filesystem::path& file) override;

    /// The SDL renderer's name ("opengl", "software"), for the log.
    const char* RendererName() const;

    /// The size a `target` frame is rasterised at for a window whose drawing area is
    /// `output`: the target's own on a graphics card, or when the window has no area (it is
    /// minimised); with the software renderer, the letterboxed place the target takes in
    /// the window, but never larger than the target.
    static Size RasterSize(Size target, Size output, bool software);

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };
    using Texture = std::unique_ptr<SDL_Texture, Destroy>;

    Texture MakeTexture(Size size) const;
    /// Makes the raster for a frame of `target` pixels in the window as last shown.
    void MakeRaster(Size target);
    /// Re-makes the raster when the window's size asks for another.
    void FitRaster();
    /// Draws the kept frame into `texture`, of `size`.
    void Rasterise(SDL_Texture* texture, Size size);
    /// Draws `count` of the kept frame's indices from `first`, on `vertices`, from `texture`
    /// in one call.
    void DrawTriangles(const std::vector<SDL_Vertex>& vertices, SDL_Texture* texture,
                       std::size_t first, std::size_t count);

    /// A block of the atlas, mirrored as a sprite shows it.
    struct Mirrored {
        int x, y, w, h;
        bool flipX, flipY;
        bool operator<(const Mirrored& o) const {
            return std::tie(x, y, w, h, flipX, flipY) <
                   std::tie(o.x, o.y, o.w, o.h, o.flipX, o.flipY);
        }
    };
    /// Points the kept frame's upright mirrored quads at mirrored copies of their blocks.
    void UnmirrorQuads(std::span<const SpriteBatch::Vertex> vertices);
    /// The copy of `region`, made the first time it is asked for.
    SDL_Texture* MirroredTexture(const Mirrored& region);

    // The renderer comes first so that its textures go before it.
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    Texture _atlas;
    Texture _raster;
    bool _software = false;
    Size _target;
    Size _rasterSize;
    Size _output;  // the window's drawing area when last shown
    float _atlasWidth = 1.0f;
    float _atlasHeight = 1.0f;
    // The last frame, in the target's pixels, kept for screenshots drawn at another size.
    SDL_Color _clear{0, 0, 0, 255};
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    // The software renderer's own: the atlas's pixels, the mirrored copies made from them,
    // the texture each of the kept frame's quads is drawn from, and the frame's vertices in
    // the whole pixels of the texture drawn last.
    std::optional<PixelImage> _pixels;
    std::map<Mirrored, Texture> _mirrored;
    std::vector<SDL_Texture*> _quadTextures;
    std::vector<SDL_Vertex> _rounded;
};

}  // namespace rt
