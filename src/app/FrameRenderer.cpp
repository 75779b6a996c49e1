/*
 * Fills one batch from back to front, scene, game UI, then overlays, and draws it over opaque
 * black in the device.
 */
#include "app/FrameRenderer.h"

#include "app/Session.h"

namespace app {

void FrameRenderer::Render(Session& session) {
    constexpr rt::Color Background{0.0f, 0.0f, 0.0f, 1.0f};
    const rt::Vec2 target = _device.TargetSize();
    const rt::SpriteAtlas& atlas = session.Atlas();
    _camera.SetScreenSize(target);
    // The batch lives on between calls, so the last frame's content goes first.
    _batch.Clear();
    _sprites.DrawScene(session.CurrentScene(), _camera, atlas, _batch);
    session.Ui().Draw(session.CurrentScene(), atlas, _batch, target);
    session.Overlay().Draw(atlas, _batch, target);
    _device.Draw(_batch, Background);
}

}  // namespace app
