#pragma once

#include "runtime/render/Camera.h"
#include "runtime/render/RenderDevice.h"
#include "runtime/render/SceneRenderer.h"
#include "runtime/render/SpriteBatch.h"

namespace rt {
class Overlays;
class Scene;
class SpriteAtlas;
class UiSystem;
}  // namespace rt

namespace app {

/// Draws a frame into a render device: the scene's sprites, then the game's UI, then the
/// engine's overlays on top, as one batch.
class FrameRenderer final {
public:
    explicit FrameRenderer(rt::RenderDevice& device) : _device(device) {}

    void Render(const rt::Scene& scene, const rt::SpriteAtlas& atlas, rt::UiSystem& ui,
                rt::Overlays& overlays);
    rt::RenderDevice& Device() { return _device; }

private:
    rt::RenderDevice& _device;
    rt::Camera _camera;
    rt::SceneRenderer _sprites;
    rt::SpriteBatch _batch;
};

}  // namespace app
