#pragma once

#include "runtime/render/Camera.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {

class World;

/// Draws a world's frame into a render device: the scene's sprites, then the game's UI,
/// then the overlays on top, as one batch. The draw lists are kept between frames.
class WorldRenderer final {
public:
    explicit WorldRenderer(RenderDevice& device) : _device(device) {}

    /// Draws what `world` shows now; the device keeps it for Present or SavePng.
    void Render(World& world);
    RenderDevice& Device() { return _device; }

private:
    RenderDevice& _device;
    Camera _camera;
    SceneRenderer _sprites;
    SpriteBatch _batch;
};

}  // namespace rt
