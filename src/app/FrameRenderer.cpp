#include "app/FrameRenderer.h"

#include "runtime/overlay/Overlays.h"
#include "runtime/ui/UiSystem.h"

namespace app {

void FrameRenderer::Render(const rt::Scene& scene, const rt::SpriteAtlas& atlas, rt::UiSystem& ui,
                           rt::Overlays& overlays) {
    constexpr rt::Color Background{0.0f, 0.0f, 0.0f, 1.0f};
    const rt::Vec2 target = _device.TargetSize();
    _camera.SetScreenSize(target);
    _batch.Clear();
    _sprites.DrawScene(scene, _camera, atlas, _batch);
    ui.Draw(scene, atlas, _batch, target);
    overlays.Draw(atlas, _batch, target);
    _device.Draw(_batch, Background);
}

}  // namespace app
