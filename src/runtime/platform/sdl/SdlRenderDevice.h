#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/render/RenderDevice.h"

namespace rt {

class SpriteAtlas;

/// The desktop window's render device: frames are drawn into a render-target texture of
/// the set size with one `SDL_RenderGeometry` call from the atlas texture, then shown
/// letterboxed in the window with black bars. The renderer is accelerated with vsync where
/// the machine has one, SDL's software renderer otherwise. Headless runs use
/// `SoftwareRenderDevice` instead, which needs no window.
class SdlRenderDevice final : public RenderDevice {
public:
    /// Draws for `window` into a `width` x `height` target. Throws std::runtime_error when
    /// SDL refuses, or naming the atlas image when it is missing or unreadable.
    SdlRenderDevice(SDL_Window* window, const SpriteAtlas& atlas, int width, int height);

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override;
    void SavePng(const std::filesystem::path& file) override;

    /// The SDL renderer's name ("opengl", "software"), for the log.
    const char* RendererName() const;

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

    void UseTarget();

    // The renderer comes first so that its textures go before it.
    std::unique_ptr<SDL_Renderer, Destroy> _renderer;
    std::unique_ptr<SDL_Texture, Destroy> _atlas;
    std::unique_ptr<SDL_Texture, Destroy> _target;
    int _width = 0;
    int _height = 0;
    float _atlasWidth = 1.0f;
    float _atlasHeight = 1.0f;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace rt
