#pragma once

#include <SDL.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "runtime/render/RenderDevice.h"

namespace rt {

class SpriteAtlas;

/// The SDL render device: frames are drawn into a render-target texture of the set size,
/// one `SDL_RenderGeometry` call per frame with the atlas texture, then shown letterboxed
/// in the window with black bars. Headless, the same target lives in a software renderer
/// on a bare surface, which needs neither a window nor a video driver, so screenshots work
/// anywhere. Making one throws std::runtime_error when SDL refuses, or naming the atlas
/// image when it is missing or unreadable.
class SdlRenderDevice final : public RenderDevice {
public:
    /// Draws for `window`: an accelerated renderer with vsync, or software if there is none.
    static std::unique_ptr<SdlRenderDevice> ForWindow(SDL_Window* window, const SpriteAtlas& atlas,
                                                      int width, int height);
    /// Draws off screen in software.
    static std::unique_ptr<SdlRenderDevice> Headless(const SpriteAtlas& atlas, int width,
                                                     int height);

    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;
    ~SdlRenderDevice() override;

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override;
    void SavePng(const std::filesystem::path& file) override;

private:
    SdlRenderDevice(SDL_Window* window, SDL_Surface* surface, SDL_Renderer* renderer);

    void LoadAtlas(const SpriteAtlas& atlas);
    void UseTarget();

    SDL_Window* _window;    // null headless
    SDL_Surface* _surface;  // headless only: what the software renderer stands on
    SDL_Renderer* _renderer;
    SDL_Texture* _atlas = nullptr;
    SDL_Texture* _target = nullptr;
    int _width = 0;
    int _height = 0;
    float _atlasWidth = 1.0f;
    float _atlasHeight = 1.0f;
    std::vector<SDL_Vertex> _vertices;
};

}  // namespace rt
