/*
 * Finds the canvas elements under a pointer and appends them to the results, topmost first.
 */
#include "runtime/ui/PointerHitTester.h"

#include <algorithm>

#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"

namespace rt {

void PointerHitTester::HitTest(PointerEvent& event, std::vector<HitResult>& results) {
    // Results already in the list keep their places; the reversal below starts here.
    const std::size_t first = results.size();
    const Vec2 point = event.position;
    _canvas->ForEachElement([&](SceneObject& object, const UiRect& rect) {
        if (!rect.Contains(point)) return;
        const Image* image = object.GetComponent<Image>();
        // An image must ask to catch the pointer, while a button counts even without an image.
        if ((image != nullptr && image->catchesPointer) || object.GetComponent<Button>()) {
            results.push_back({&object});
        }
    });
    // The walk runs in drawing order; the last drawn lies on top.
    std::reverse(results.begin() + static_cast<std::ptrdiff_t>(first), results.end());
}

}  // namespace rt
