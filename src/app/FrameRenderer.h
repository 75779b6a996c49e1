#pragma once

#include "runtime/render/Camera.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteBatch.h"

namespace app {

class Session;

/// Draws a frame into a render device: the scene's sprites, then the game's UI, then the
/// engine's overlays on top, as one batch.
class FrameRenderer final {
public:
    explicit FrameRenderer(rt::RenderDevice& device) : _device(device) {}

    /// Draws what `session` shows now; the device keeps it for Present or SavePng.
    void Render(Session& session);
    rt::RenderDevice& Device() { return _device; }

private:
    rt::RenderDevice& _device;
    rt::Camera _camera;
    rt::SceneRenderer _sprites;
    rt::SpriteBatch _batch;
};

}  // namespace app
