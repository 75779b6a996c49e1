#pragma once

#include <vector>

#include "runtime/core/Vec3.h"

namespace rt {

class Canvas;
class SceneObject;

/// Where the pointer is, as a hit tester sees it: a point of the canvas in its reference
/// units, origin at the canvas's lower-left corner, y up.
struct PointerEvent {
    Vec2 position;
};

/// An object under the pointer that catches it.
struct HitResult {
    SceneObject* object = nullptr;
};

/// The hit test of one canvas: which of its objects lie under the pointer and catch it. An
/// object catches the pointer when it carries a button, or an image that catches it; hidden
/// objects (inactive, or under an inactive one) take no part. The game may derive its own
/// tester to adjust the event before the standard test runs; a canvas names its tester's
/// kind in data.
class PointerHitTester {
public:
    virtual ~PointerHitTester() = default;

    /// Appends the catching objects under `event.position`, topmost (last drawn) first. The
    /// position is read from the event when the test runs, so an override may change it in
    /// the event and then call this.
    virtual void HitTest(PointerEvent& event, std::vector<HitResult>& results);

    /// The canvas this tester serves.
    const Canvas& OwnerCanvas() const { return *_canvas; }

private:
    friend class Canvas;

    const Canvas* _canvas = nullptr;
};

}  // namespace rt
