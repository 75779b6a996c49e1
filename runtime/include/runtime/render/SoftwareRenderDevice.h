#pragma once

#include <filesystem>

#include "runtime/render/PixelImage.h"
#include "runtime/render/RenderDevice.h"

namespace rt {

class SpriteAtlas;

/// A render device that draws into memory with a rasteriser of its own: headless runs and
/// screenshots get the frames a window would show without a window, a video driver or a
/// graphics library. Triangles are filled at pixel centres with a shared-edge rule (two
/// triangles that share an edge never both draw, nor both miss, a pixel on it), textured by
/// the nearest atlas texel and blended by alpha like the window's renderer.
class SoftwareRenderDevice final : public RenderDevice {
public:
    /// Reads the atlas image now; throws std::runtime_error naming it when it is missing or
    /// unreadable.
    SoftwareRenderDevice(const SpriteAtlas& atlas, int width, int height);

    void SetTargetSize(int width, int height) override;
    Vec2 TargetSize() const override;
    /// Each triangle takes the colour of its first vertex: the batch tints whole quads.
    void Draw(const SpriteBatch& batch, Color clear) override;
    void Present() override {}
    void SavePng(const std::filesystem::path& file) override { _frame.SavePng(file); }

private:
    PixelImage _atlas;
    PixelImage _frame;
};

}  // namespace rt
