#pragma once

#include <memory>
#include <string>

#include "runtime/reflect/FieldVisitor.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/PointerHitTester.h"
#include "runtime/ui/RectFrame.h"
#include "runtime/ui/UiRect.h"

namespace rt {

/// The root of a UI tree. Its frame is the whole reference area (540 x 960 units unless
/// the data says otherwise), scaled to fit a screen or render target whole and centred, so
/// the game lays out and reads its UI in reference units whatever the screen. Canvases draw
/// above the world's sprites, lower `sortOrder` first. Each canvas holds a hit tester of
/// the kind `hitTester` names (empty: the standard one); the UI system puts the named kind
/// in place. A button of the canvas that keys or a pad have focused is framed in
/// `focusColor`.
class Canvas final : public Component {
public:
    Vec2 referenceSize{540.0f, 960.0f};
    int sortOrder = 0;
    std::string hitTester;
    Color focusColor{1.0f, 0.85f, 0.3f, 1.0f};

    Canvas();
    /// A copy takes the standard tester until the UI system puts the named kind in place.
    Canvas(const Canvas& other);
    Canvas& operator=(const Canvas&) = delete;

    const char* Kind() const override { return "Canvas"; }
    std::unique_ptr<Component> Clone() const override { return std::make_unique<Canvas>(*this); }
    void VisitFields(FieldVisitor& v) override;
    void OnAttached(SceneObject& object) override { _object = &object; }

    /// The object the canvas sits on; null until it joins one.
    SceneObject* Object() const { return _object; }
    /// The canvas's own frame: the reference area, its lower-left corner at the origin.
    UiRect Frame() const { return {0.0f, 0.0f, referenceSize.x, referenceSize.y}; }
    /// The whole of a surface of `surfaceSize` pixels in canvas units: the reference area
    /// and the bars beside it; the reference area alone on a surface with no area.
    UiRect ScreenRect(Vec2 surfaceSize) const;

    bool HasArea() const { return referenceSize.x > 0.0f && referenceSize.y > 0.0f; }
    /// Pixels per reference unit on a surface (screen or render target) of `surfaceSize`
    /// pixels; 0 for a canvas with no area.
    float Scale(Vec2 surfaceSize) const;
    /// A surface pixel (origin top-left, y down) as a canvas point.
    Vec2 FromSurface(Vec2 pixel, Vec2 surfaceSize) const;
    /// A canvas point as a surface pixel.
    Vec2 ToSurface(Vec2 point, Vec2 surfaceSize) const;

    /// Places every frame of the canvas's tree, shown or hidden, inside its parent's, or
    /// inside the whole surface of `surfaceSize` pixels for a frame that anchors to the
    /// screen; a frame on the canvas's own object takes the whole reference area.
    void Layout(Vec2 surfaceSize) const;
    /// Visits the shown objects of the canvas's tree in drawing order (parents before their
    /// children, siblings in order) with each one's rectangle. Nested canvases are left to
    /// their own walk.
    template <class F>
    void ForEachElement(F&& f) const {
        if (_object != nullptr) Visit(*_object, Frame(), f);
    }

    PointerHitTester& HitTester() const { return *_hitTester; }
    /// The kind name the tester in place was made for.
    const std::string& HitTesterKind() const { return _hitTesterKind; }
    /// Puts `tester` in place as the tester of kind `kind`, and names that kind in
    /// `hitTester` so that the UI system keeps it.
    void SetHitTester(std::string kind, std::unique_ptr<PointerHitTester> tester);

private:
    template <class F>
    void Visit(SceneObject& object, UiRect rect, F& f) const {
        if (!object.ActiveSelf()) return;
        if (&object != _object) {
            if (object.GetComponent<Canvas>() != nullptr) return;
            if (const RectFrame* frame = object.GetComponent<RectFrame>()) rect = frame->Rect();
        }
        f(object, rect);
        for (SceneObject* child : object.Children()) Visit(*child, rect, f);
    }
    void LayoutChildren(const SceneObject& object, const UiRect& rect, const UiRect& screen) const;

    SceneObject* _object = nullptr;
    std::unique_ptr<PointerHitTester> _hitTester;
    std::string _hitTesterKind;
};

}  // namespace rt
