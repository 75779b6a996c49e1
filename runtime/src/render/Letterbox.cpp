#include "render/Letterbox.h"

#include <cstdint>

namespace rt {

Letterbox Letterbox::Fit(int targetWidth, int targetHeight, int windowWidth, int windowHeight) {
    if (targetWidth <= 0 || targetHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return {};
    // Integer cross-multiplication: the side that limits fills the window exactly, and the
    // other is rounded to the nearest pixel, so an exact fit never grows a one-pixel bar.
    const std::int64_t tw = targetWidth, th = targetHeight, ww = windowWidth, wh = windowHeight;
    Letterbox box;
    if (ww * th <= wh * tw) {
        box.width = windowWidth;
        box.height = static_cast<int>((ww * th * 2 + tw) / (tw * 2));
    } else {
        box.height = windowHeight;
        box.width = static_cast<int>((wh * tw * 2 + th) / (th * 2));
    }
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

}  // namespace rt
