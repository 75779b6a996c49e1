#pragma once

#include "runtime/ui/PointerHitTester.h"

namespace game {

/// The hit tester of the game's UI canvases: it rescales the pointer position from the
/// canvas's own frame to a 540 by 960 reference before the standard test runs, so buttons
/// laid out against that reference are found under the finger whatever the canvas's size.
class CustomPointerHitTester final : public rt::PointerHitTester {
public:
    static constexpr float ReferenceWidth = 540.0f;
    static constexpr float ReferenceHeight = 960.0f;

    /// Rescales `event.position` in place, then runs the standard test.
    void HitTest(rt::PointerEvent& event, std::vector<rt::HitResult>& results) override;
};

}  // namespace game
