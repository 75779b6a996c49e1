/*
 * Scales the pointer by reference size over frame size on each axis, then hands the same event to
 * the base test.
 */
#include "screens/CustomPointerHitTester.h"

#include "runtime/ui/Canvas.h"

namespace game {

void CustomPointerHitTester::HitTest(rt::PointerEvent& event, std::vector<rt::HitResult>& results) {
    const rt::UiRect frame = OwnerCanvas().Frame();
    // On a frame 1080 wide, x 540 becomes 540 * 540 / 1080 = 270; both frame sides must be
    // nonzero.
    event.position = {event.position.x * ReferenceWidth / frame.width,
                      event.position.y * ReferenceHeight / frame.height};
    PointerHitTester::HitTest(event, results);
}

}  // namespace game
