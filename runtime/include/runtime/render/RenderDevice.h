#pragma once

#include <filesystem>

#include "runtime/core/Vec3.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {

/// Where frames are drawn: a render target of a set size holding the atlas texture,
/// shown letterboxed in a window (desktop) or kept off screen (headless screenshots).
class RenderDevice {
public:
    virtual ~RenderDevice() = default;

    /// Sets the render target's size in pixels (the start-up resolution rule).
    virtual void SetTargetSize(int width, int height) = 0;
    virtual Vec2 TargetSize() const = 0;
    /// Draws one frame: clears to `clear`, then the batch's triangles in order.
    virtual void Draw(const SpriteBatch& batch, Color clear) = 0;
    /// Shows the last frame drawn (a window's device letterboxes it; headless does nothing).
    virtual void Present() = 0;
    /// Writes the last frame drawn as a PNG; throws std::runtime_error naming the file.
    virtual void SavePng(const std::filesystem::path& file) = 0;
};

}  // namespace rt
