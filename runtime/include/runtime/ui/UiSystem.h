#pragma once

// The UI of a frame: laying out the frames of every shown canvas, turning the primary
// pointer into button clicks, and drawing images and labels into the sprite batch.
//
// Frames live in reference units with y up, so layout does not depend on the screen, but
// for the frames anchored to the whole screen, which reach into the bars beside the
// reference area; the screen (input, in screen pixels) and the render target (drawing, in
// target pixels) each map onto a canvas by its own scale, which is why both sizes are
// passed in. Every call
// gathers the shown canvases afresh (a scene may have cloned, hidden or removed one since),
// lays them out, and keeps only the pressed button across frames, as a handle.
//
// Clicks: a press whose topmost catching object is a button, or lies inside one, presses
// that button; a release over the same button clicks it. Canvases are searched from the
// highest sort order down and the first with a hit takes the pointer.
//
// Keys and pads work the same buttons through the input's commands. A button counts as
// within reach when a press at its centre would press it, so a panel that covers the
// screen leaves only its own buttons in reach, as it does for the pointer. Among the
// focusable buttons in reach one holds the focus: the arrows (Up, Down, Left, Right) move it
// to the nearest button that way, Submit clicks it, and it is framed on screen. The focus
// shows from the first command on and hides at the next pointer press; while it shows and
// nothing holds it, the first button in reach, in drawing order, takes it. A focused button
// that a panel covers is remembered, and takes the focus back once the panel goes. A command
// also clicks the first button in reach that lists it among its shortcuts, once a frame,
// focusable or not (a pause button that Escape presses, a back button).

#include <optional>
#include <vector>

#include "runtime/core/Input.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/HitTesterKinds.h"
#include "runtime/ui/UiFont.h"

namespace rt {

class Registry;

/// Registers the UI component kinds: Canvas, RectFrame, Image, Label and Button.
void RegisterUiComponents(Registry& registry);

/// Runs the UI of a scene: layout, pointer, drawing (see the note above).
class UiSystem final {
public:
    /// The hit tester kinds canvases may name; the game adds its own here.
    HitTesterKinds& HitTesters() { return _hitTesters; }

    /// Places every frame of every shown canvas on a surface of `surfaceSize` pixels and
    /// puts each canvas's named hit tester in place (an unknown kind is reported once and
    /// the standard tester serves).
    void Layout(const Scene& scene, Vec2 surfaceSize);
    /// Presses and clicks buttons from the primary pointer (`screenSize` in pixels); true
    /// when the pointer is over an object that catches it.
    bool HandlePointer(const Scene& scene, const Input& input, Vec2 screenSize);
    /// Moves the focus, and clicks buttons, by the input's commands of this frame (see the
    /// note above); after HandlePointer, in the same frame.
    void HandleCommands(const Scene& scene, const Input& input, Vec2 screenSize);
    /// Appends the images and labels of the shown canvases to `batch`: canvases by sort
    /// order, each in tree order (children over parents), in render-target pixels.
    void Draw(const Scene& scene, const SpriteAtlas& atlas, SpriteBatch& batch, Vec2 targetSize);

    /// The button the pointer holds down, or null.
    SceneObject* PressedButton() const { return _pressed.Get(); }
    /// The button keys and pads have focused while the focus shows, or null.
    SceneObject* FocusedButton() const { return _focusShown ? _focus.Get() : nullptr; }

private:
    /// The interactable buttons a press at their centres would press, in drawing order.
    void GatherReach(Vec2 screenSize);
    /// Where the focus goes from the focused button for an arrow; null when nothing lies
    /// that way.
    SceneObject* Neighbour(Input::Command arrow) const;
    /// Keeps the focus on a button in reach: a covered one is remembered, one uncovered
    /// again takes it back, and with the focus shown the first in reach takes an empty one.
    void SettleFocus();
    bool InReach(const SceneObject* object) const;
    void DrawFocus(SpriteBatch& batch, Vec2 targetSize);
    /// The topmost catching object under a screen pixel, and its canvas; null when none.
    SceneObject* TopmostAt(Vec2 pixel, Vec2 screenSize, const Canvas*& canvas);
    /// The button object that a press on `hit` reaches: `hit` or its nearest ancestor with
    /// a button, within its canvas.
    static SceneObject* ButtonOf(SceneObject* hit, const Canvas& canvas);
    void ResolveHitTester(Canvas& canvas);
    Color Tint(const SceneObject& object, Color color) const;
    void DrawElement(const Canvas& canvas, const SceneObject& object, const UiRect& rect,
                     SpriteBatch& batch, Vec2 targetSize);

    HitTesterKinds _hitTesters;
    std::vector<Canvas*> _canvases;  // the shown ones, by sort order; valid during one call
    std::vector<HitResult> _hits;
    std::vector<UiFont::Glyph> _glyphs;
    std::optional<UiFont> _font;
    int _blank = -1;
    ObjectRef _pressed;
    // The buttons in reach this frame, each with its centre in canvas units and its canvas.
    struct Reachable {
        SceneObject* object;
        Vec2 centre;
        const Canvas* canvas;
    };
    std::vector<Reachable> _reach;
    ObjectRef _focus;
    bool _focusShown = false;
    // Focused buttons that panels have covered, the latest last.
    std::vector<ObjectRef> _covered;
};

}  // namespace rt
