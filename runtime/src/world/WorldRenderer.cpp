/*
 * Gathers the scene, the UI and the overlays into one batch, in that order so that later ones lie
 * on top, and hands it to the device.
 */
#include "runtime/world/WorldRenderer.h"

#include "runtime/overlay/Overlays.h"
#include "runtime/ui/UiSystem.h"
#include "runtime/world/World.h"

namespace rt {

void WorldRenderer::Render(World& world) {
    constexpr Color Background{0.0f, 0.0f, 0.0f, 1.0f};
    const Vec2 target = _device.TargetSize();
    const SpriteAtlas& atlas = world.Atlas();
    // Camera, UI and overlays all get the target's size, so the layers share one pixel space.
    _camera.SetScreenSize(target);
    _batch.Clear();
    _sprites.DrawScene(world.CurrentScene(), _camera, atlas, _batch);
    world.Ui().Draw(world.CurrentScene(), atlas, _batch, target);
    world.Overlay().Draw(atlas, _batch, target);
    _device.Draw(_batch, Background);
}

}  // namespace rt
