#pragma once

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"
#include "runtime/ui/UiRect.h"

namespace rt {

/// The place of a UI object inside its parent's frame. The anchors pick a point or a span
/// of the parent (0..1 on each axis); `size` is added to the span; the pivot is the point of
/// this frame (0..1 of its own size) that sits at `position` reference units from the anchor
/// point, which is the point between the anchors chosen by the pivot. y points up, as in
/// the usual UI convention: a credits panel scrolls up by raising `position.y`.
///
/// A frame that anchors to the screen picks its anchors from the whole screen its canvas is
/// shown on, the bars beside the reference area included, instead of from its parent: a
/// fade panel or a banner strip reaches the screen's own edges on a screen of any shape.
///
/// UI objects are placed by their frames alone: their transforms play no part. An object
/// under a canvas without a frame covers its parent's rectangle.
class RectFrame final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size{100.0f, 100.0f};
    bool anchorToScreen = false;

    const char* Kind() const override { return "RectFrame"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectFrame>(*this); }
    void VisitFields(FieldVisitor& v) override;

    /// The rectangle this frame takes inside `parent`.
    UiRect Place(const UiRect& parent) const;
    /// The rectangle of the last layout, in the units of its canvas.
    const UiRect& Rect() const { return _rect; }
    /// Set by the canvas's layout.
    void SetRect(const UiRect& rect) { _rect = rect; }

private:
    UiRect _rect;
};

}  // namespace rt
