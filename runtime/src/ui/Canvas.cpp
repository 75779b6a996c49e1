/*
 * Fits a fixed reference area into a surface of any size, scaled evenly and centred, and places
 * the object tree's frames in reference units. Both point conversions and the rect of the whole
 * surface rest on Scale; y grows upward in canvas units and downward in pixels.
 */
#include "runtime/ui/Canvas.h"

#include <algorithm>

namespace rt {

Canvas::Canvas() {
    SetHitTester("", std::make_unique<PointerHitTester>());
}

Canvas::Canvas(const Canvas& other)
    : Component(other),
      referenceSize(other.referenceSize),
      sortOrder(other.sortOrder),
      focusColor(other.focusColor) {
    SetHitTester("", std::make_unique<PointerHitTester>());
    // Set after SetHitTester, which overwrites it; the copy gets a tester of its own because a
    // tester points back to its canvas.
    hitTester = other.hitTester;
}

void Canvas::VisitFields(FieldVisitor& v) {
    v.Field("referenceSize", referenceSize);
    v.Field("sortOrder", sortOrder);
    v.Field("hitTester", hitTester);
    v.Field("focusColor", focusColor);
}

float Canvas::Scale(Vec2 surfaceSize) const {
    if (!HasArea()) return 0.0f;
    // The smaller ratio keeps the whole area visible: 800x600 on 1600x900 gives min(2, 1.5) = 1.5.
    return std::min(surfaceSize.x / referenceSize.x, surfaceSize.y / referenceSize.y);
}

Vec2 Canvas::FromSurface(Vec2 pixel, Vec2 surfaceSize) const {
    const float scale = Scale(surfaceSize);
    if (scale <= 0.0f) return {};
    const Vec2 origin = (surfaceSize - referenceSize * scale) * 0.5f;
    return {(pixel.x - origin.x) / scale, referenceSize.y - (pixel.y - origin.y) / scale};
}

Vec2 Canvas::ToSurface(Vec2 point, Vec2 surfaceSize) const {
    const float scale = Scale(surfaceSize);
    const Vec2 origin = (surfaceSize - referenceSize * scale) * 0.5f;
    return {origin.x + point.x * scale, origin.y + (referenceSize.y - point.y) * scale};
}

UiRect Canvas::ScreenRect(Vec2 surfaceSize) const {
    const float scale = Scale(surfaceSize);
    if (scale <= 0.0f || surfaceSize.x <= 0.0f || surfaceSize.y <= 0.0f) return Frame();
    // With bars at the sides this corner lies outside the reference area: for 800x600 on 1600x900,
    // x is (0 - 200) / 1.5, about -133.
    const Vec2 lowerLeft = FromSurface({0.0f, surfaceSize.y}, surfaceSize);
    return {lowerLeft.x, lowerLeft.y, surfaceSize.x / scale, surfaceSize.y / scale};
}

void Canvas::Layout(Vec2 surfaceSize) const {
    if (_object == nullptr) return;
    if (RectFrame* own = _object->GetComponent<RectFrame>()) own->SetRect(Frame());
    LayoutChildren(*_object, Frame(), ScreenRect(surfaceSize));
}

void Canvas::LayoutChildren(const SceneObject& object, const UiRect& rect,
                            const UiRect& screen) const {
    for (SceneObject* child : object.Children()) {
        // A nested canvas is skipped with all its children; a child without a frame passes its
        // parent's rect on.
        if (child->GetComponent<Canvas>() != nullptr) continue;
        UiRect childRect = rect;
        if (RectFrame* frame = child->GetComponent<RectFrame>()) {
            childRect = frame->Place(frame->anchorToScreen ? screen : rect);
            frame->SetRect(childRect);
        }
        LayoutChildren(*child, childRect, screen);
    }
}

void Canvas::SetHitTester(std::string kind, std::unique_ptr<PointerHitTester> tester) {
    _hitTester = std::move(tester);
    _hitTester->_canvas = this;
    hitTester = kind;
    _hitTesterKind = std::move(kind);
}

}  // namespace rt
