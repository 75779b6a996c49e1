/*
 * Passes a frame's fields to a visitor and works out its rectangle from its parent's.
 */
#include "runtime/ui/RectFrame.h"

namespace rt {

void RectFrame::VisitFields(FieldVisitor& v) {
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("position", position);
    v.Field("size", size);
    v.Field("anchorToScreen", anchorToScreen);
}

UiRect RectFrame::Place(const UiRect& parent) const {
    const Vec2 low{parent.x + anchorMin.x * parent.width, parent.y + anchorMin.y * parent.height};
    const Vec2 high{parent.x + anchorMax.x * parent.width, parent.y + anchorMax.y * parent.height};
    // Size is added to the span between the anchors: anchors 0 and 1 in a parent 100 wide with
    // size -20 give 80, and equal anchors give size itself.
    const Vec2 extent{high.x - low.x + size.x, high.y - low.y + size.y};
    const Vec2 pivotPoint{low.x + (high.x - low.x) * pivot.x + position.x,
                          low.y + (high.y - low.y) * pivot.y + position.y};
    // The pivot point stays put when the size changes.
    return {pivotPoint.x - pivot.x * extent.x, pivotPoint.y - pivot.y * extent.y, extent.x,
            extent.y};
}

}  // namespace rt
