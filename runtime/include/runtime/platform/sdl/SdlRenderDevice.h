#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/platform/sdl/WindowRenderDevice.h"

namespace rt {

class SpriteAtlas;

/// The window's render device on a graphics card: frames are drawn into a render-target
/// texture of the target's size with one `SDL_RenderGeometry` call from the atlas texture,
/// then shown letterboxed in the window with black bars, presented with vsync.
class SdlRenderDevice final : public WindowRenderDevice {
public:
    /// Draws with `renderer` (an accelerated renderer of the window, which the device now
    /// owns) into a `width` x `height` target. Throws std::runtime_error when SDL refuses,
    /// naming the atlas image when its texture cannot be made.
    SdlRenderDevice(SDL_Renderer* renderer, const SpriteAtlas& atlas, const PixelImage& pixels,
                    int width, int height);

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override;
    void SavePng(const std::filesystem::path& file) override;
    const char* Name() const override;
    bool WaitsForDisplay() const override { return true; }

private:
    struct Destroy {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
        void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    };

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
