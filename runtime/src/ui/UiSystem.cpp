/*
 * Runs the UI of a scene: lays out its canvases, turns pointer and command input into button
 * clicks, and draws the elements and the focus frame. HandlePointer, HandleCommands and Draw each
 * begin with Layout, which rebuilds _canvases in sort order; drawing walks that list forwards and
 * hit testing walks it backwards, so the canvas drawn last is hit first. HandleCommands also
 * gathers the buttons a pointer could reach, and focus and shortcuts work on those alone. The
 * pressed button, the focus and the covered focuses carry over between calls.
 */
#include "runtime/ui/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "runtime/core/Log.h"
#include "runtime/reflect/Registry.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectFrame.h"

namespace rt {

namespace {

Color Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

/// A canvas rectangle in render-target pixels: its top-left corner and its size.
struct PixelRect {
    Vec2 topLeft;
    Vec2 size;
};

// Canvas y points up and target y points down, so the corner at y + height becomes the top left
// one and the subtraction gives a positive size.
PixelRect ToTarget(const Canvas& canvas, const UiRect& rect, Vec2 targetSize) {
    const Vec2 topLeft = canvas.ToSurface({rect.x, rect.y + rect.height}, targetSize);
    const Vec2 bottomRight = canvas.ToSurface({rect.x + rect.width, rect.y}, targetSize);
    return {topLeft, bottomRight - topLeft};
}

// The frame around the focused button: how far outside it, and how thick, in canvas units.
constexpr float FocusMargin = 5.0f;
constexpr float FocusThickness = 4.0f;

constexpr Input::Command Arrows[] = {Input::Command::Up, Input::Command::Down, Input::Command::Left,
                                     Input::Command::Right};
constexpr Input::Command Commands[] = {
    Input::Command::Up,     Input::Command::Down, Input::Command::Left, Input::Command::Right,
    Input::Command::Submit, Input::Command::Back, Input::Command::Pause};

Vec2 Centre(const UiRect& rect) {
    return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

/// How far `to` lies from `from` the arrow's way (canvas y points up) and across it.
std::pair<float, float> AlongAndAcross(Input::Command arrow, Vec2 from, Vec2 to) {
    const Vec2 d = to - from;
    switch (arrow) {
        case Input::Command::Up:
            return {d.y, std::fabs(d.x)};
        case Input::Command::Down:
            return {-d.y, std::fabs(d.x)};
        case Input::Command::Left:
            return {-d.x, std::fabs(d.y)};
        default:
            return {d.x, std::fabs(d.y)};
    }
}

bool Lists(const Button& button, Input::Command command) {
    return std::find(button.shortcuts.begin(), button.shortcuts.end(), command) !=
           button.shortcuts.end();
}

void AddRegion(SpriteBatch& batch, const PixelRect& r, const SpriteAtlas::Region& region,
               Color color) {
    // The corners run clockwise on the target from the top left.
    const Vec2 right = {r.topLeft.x + r.size.x, r.topLeft.y};
    const Vec2 corners[4] = {r.topLeft, right, right + Vec2{0.0f, r.size.y},
                             r.topLeft + Vec2{0.0f, r.size.y}};
    batch.AddQuad(corners, region, color);
}

}  // namespace

void RegisterUiComponents(Registry& registry) {
    registry.AddComponent<Canvas>("Canvas");
    registry.AddComponent<RectFrame>("RectFrame");
    registry.AddComponent<Image>("Image");
    registry.AddComponent<Label>("Label");
    registry.AddComponent<Button>("Button");
}

// The list holds plain pointers into the scene, so it has to be rebuilt before use once objects
// may have been removed. Canvases that are inactive or have no area are left out, and so are
// neither hit nor drawn.
void UiSystem::Layout(const Scene& scene, Vec2 surfaceSize) {
    _canvases.clear();
    scene.ForEachObject([this](SceneObject& object) {
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas != nullptr && canvas->HasArea() && object.ActiveInHierarchy()) {
            _canvases.push_back(canvas);
        }
    });
    // A stable sort keeps canvases of equal sortOrder in scene order, the later one on top.
    std::stable_sort(_canvases.begin(), _canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    for (Canvas* canvas : _canvases) {
        ResolveHitTester(*canvas);
        canvas->Layout(surfaceSize);
    }
}

void UiSystem::ResolveHitTester(Canvas& canvas) {
    if (canvas.hitTester == canvas.HitTesterKind()) return;
    std::unique_ptr<PointerHitTester> tester = _hitTesters.Create(canvas.hitTester);
    if (tester == nullptr) {
        LogError("canvas " + canvas.Object()->Path() + ": unknown hit tester kind \"" +
                 canvas.hitTester + "\"; the standard one serves");
        tester = _hitTesters.Create("");
    }
    // Stored under the name asked for even when the standard tester stands in, so the check at the
    // top matches next time and the error is not logged again every frame.
    canvas.SetHitTester(canvas.hitTester, std::move(tester));
}

// A click takes a press and a release over the same button. The result tells whether the pointer
// is over any UI element, button or not.
bool UiSystem::HandlePointer(const Scene& scene, const Input& input, Vec2 screenSize) {
    Layout(scene, screenSize);
    const Canvas* canvas = nullptr;
    SceneObject* hit = TopmostAt(input.PointerPosition(), screenSize, canvas);
    SceneObject* button = hit != nullptr ? ButtonOf(hit, *canvas) : nullptr;
    // The press is handled before the release, so both arriving in one frame still make a click.
    // Pressing anywhere but on an interactable button forgets the earlier press.
    if (input.PointerPressed()) {
        const bool pressable = button != nullptr && button->GetComponent<Button>()->interactable;
        _pressed = pressable ? button : nullptr;
    }
    if (input.PointerReleased()) {
        SceneObject* pressed = _pressed.Get();
        // The press ends here whether or not it clicks, so letting go elsewhere cancels it.
        _pressed = nullptr;
        if (pressed != nullptr && pressed == button) button->GetComponent<Button>()->Click();
    }
    return hit != nullptr;
}

// Moves the focus and clicks buttons by command. The steps depend on each other: the layout feeds
// the reach, the reach settles the focus, and only a settled focus can move or be submitted.
void UiSystem::HandleCommands(const Scene& scene, const Input& input, Vec2 screenSize) {
    Layout(scene, screenSize);
    GatherReach(screenSize);
    if (input.PointerPressed()) _focusShown = false;
    // Read after a pointer press may have hidden the focus and before a command shows it again, so
    // that the first command neither moves nor submits it.
    const bool wasShown = _focusShown;
    for (Input::Command command : Commands)
        _focusShown = _focusShown || input.CommandPressed(command);
    SettleFocus();
    // The command that shows the focus only shows it.
    if (wasShown && _focus) {
        // Two arrows pressed in one frame make two steps, the second starting from where the first
        // arrived.
        for (Input::Command arrow : Arrows) {
            if (!input.CommandPressed(arrow)) continue;
            if (SceneObject* next = Neighbour(arrow)) _focus = next;
        }
    }
    // Buttons already clicked in this call, so a focused button that also lists Submit as a
    // shortcut is clicked once. There is room for one click per command and one for the focus.
    const SceneObject* clicked[std::size(Commands) + 1] = {};
    std::size_t clicks = 0;
    const auto click = [&](SceneObject* object) {
        if (std::find(clicked, clicked + clicks, object) != clicked + clicks) return;
        clicked[clicks++] = object;
        object->GetComponent<Button>()->Click();
    };
    if (wasShown && _focus && input.CommandPressed(Input::Command::Submit)) click(_focus.Get());
    for (Input::Command command : Commands) {
        if (!input.CommandPressed(command)) continue;
        // The first button in reach that lists the command takes it. Shortcuts work even while the
        // focus is hidden, and the button need not be focusable.
        for (const Reachable& reachable : _reach) {
            if (Lists(*reachable.object->GetComponent<Button>(), command)) {
                click(reachable.object);
                break;
            }
        }
    }
    // What a click did to the scene is for the next frame to see.
    _reach.clear();
}

// A button is in reach when a pointer at its centre would land on it, so one whose centre lies
// behind another element is left out. This needs the canvases laid out.
void UiSystem::GatherReach(Vec2 screenSize) {
    _reach.clear();
    for (const Canvas* canvas : _canvases) {
        canvas->ForEachElement([&](SceneObject& object, const UiRect& rect) {
            const Button* button = object.GetComponent<Button>();
            if (button == nullptr || !button->interactable) return;
            const Vec2 centre = Centre(rect);
            const Canvas* hitCanvas = nullptr;
            SceneObject* hit =
                TopmostAt(canvas->ToSurface(centre, screenSize), screenSize, hitCanvas);
            // What is hit may be a child of the button, such as its icon, so the owning buttons
            // are compared.
            if (hit != nullptr && ButtonOf(hit, *hitCanvas) == &object) {
                _reach.push_back({&object, centre, canvas});
            }
        });
    }
}

bool UiSystem::InReach(const SceneObject* object) const {
    return std::any_of(_reach.begin(), _reach.end(),
                       [object](const Reachable& r) { return r.object == object; });
}

// Drops a focus that is out of reach, then goes back to a covered one, and failing that picks a
// new one. _covered works as a stack: if one dialog covers a menu and a second covers the first,
// the focus returns to the first dialog and then to the menu.
void UiSystem::SettleFocus() {
    if (SceneObject* focused = _focus.Get(); focused != nullptr && !InReach(focused)) {
        // A covered button is worth coming back to; a hidden or removed one is not.
        if (focused->ActiveInHierarchy()) _covered.push_back(_focus);
        _focus = nullptr;
    }
    // Entries that are gone or hidden are thrown away. One that is still covered ends the search,
    // and those beneath it go on waiting.
    while (!_focus && !_covered.empty()) {
        SceneObject* waiting = _covered.back().Get();
        if (waiting != nullptr && InReach(waiting)) {
            _focus = waiting;
        } else if (waiting != nullptr && waiting->ActiveInHierarchy()) {
            break;  // still covered
        }
        _covered.pop_back();
    }
    // A covered focus comes back even while hidden, but a new one is chosen only when the focus is
    // to be shown.
    if (_focus || !_focusShown) return;
    for (const Reachable& reachable : _reach) {
        if (reachable.object->GetComponent<Button>()->focusable) {
            _focus = reachable.object;
            return;
        }
    }
}

SceneObject* UiSystem::Neighbour(Input::Command arrow) const {
    const SceneObject* focused = _focus.Get();
    const auto from = std::find_if(_reach.begin(), _reach.end(),
                                   [focused](const Reachable& r) { return r.object == focused; });
    // Without a focus in reach there is no centre to measure from.
    if (from == _reach.end()) return nullptr;
    // The nearest that way, a step across counting double, so a row or a column is kept.
    SceneObject* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Reachable& candidate : _reach) {
        if (candidate.object == focused || !candidate.object->GetComponent<Button>()->focusable) {
            continue;
        }
        const auto [along, across] = AlongAndAcross(arrow, from->centre, candidate.centre);
        // A centre no more than one unit ahead counts as level, so tiny differences within a row
        // or column do not attract the focus.
        if (along <= 1.0f) continue;
        // A button 100 ahead and 30 across costs 160 and beats one 170 straight ahead. On equal
        // costs the earlier one in _reach stays.
        const float cost = along + 2.0f * across;
        if (cost < bestCost) {
            bestCost = cost;
            best = candidate.object;
        }
    }
    return best;
}

// Tries the canvases from the top down and stops at the first with a hit. The canvas argument is
// written only then, so callers may use it only when the result is not null.
SceneObject* UiSystem::TopmostAt(Vec2 pixel, Vec2 screenSize, const Canvas*& canvas) {
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        PointerEvent event{(*it)->FromSurface(pixel, screenSize)};
        // Hit testers append to the list, so hits from the canvas above must not remain.
        _hits.clear();
        (*it)->HitTester().HitTest(event, _hits);
        if (!_hits.empty()) {
            canvas = *it;
            return _hits.front().object;
        }
    }
    return nullptr;
}

// Climbs from the hit to the nearest object with a button, so pressing a label or icon inside a
// button counts as pressing it. The canvas's own object is the last one looked at.
SceneObject* UiSystem::ButtonOf(SceneObject* hit, const Canvas& canvas) {
    for (SceneObject* object = hit; object != nullptr; object = object->Parent()) {
        if (object->GetComponent<Button>() != nullptr) return object;
        if (object == canvas.Object()) break;
    }
    return nullptr;
}

void UiSystem::Draw(const Scene& scene, const SpriteAtlas& atlas, SpriteBatch& batch,
                    Vec2 targetSize) {
    Layout(scene, targetSize);
    // The font and the _blank index both belong to one atlas, so a different atlas object replaces
    // them together.
    if (!_font || &_font->Atlas() != &atlas) {
        _font.emplace(atlas);
        _blank = atlas.Find("blank");
    }
    for (const Canvas* canvas : _canvases) {
        canvas->ForEachElement([&](const SceneObject& object, const UiRect& rect) {
            DrawElement(*canvas, object, rect, batch, targetSize);
        });
    }
    // Comes after all canvases, so the frame lies over every element.
    DrawFocus(batch, targetSize);
}

void UiSystem::DrawFocus(SpriteBatch& batch, Vec2 targetSize) {
    const SceneObject* focused = FocusedButton();
    const RectFrame* frame = focused != nullptr ? focused->GetComponent<RectFrame>() : nullptr;
    if (frame == nullptr || _blank < 0 || !focused->ActiveInHierarchy()) return;
    const Canvas* canvas = nullptr;
    // The nearest canvas at or above the button supplies the scale and the colour of the frame.
    for (const SceneObject* up = focused; up != nullptr && canvas == nullptr; up = up->Parent()) {
        canvas = up->GetComponent<Canvas>();
    }
    // A canvas missing from the list was not laid out for this draw, so nothing can be placed on
    // it.
    if (canvas == nullptr ||
        std::find(_canvases.begin(), _canvases.end(), canvas) == _canvases.end()) {
        return;
    }
    const UiRect& r = frame->Rect();
    const float m = FocusMargin;
    const float t = FocusThickness;
    // The side bars fit between the top and bottom ones without overlap, so a translucent colour
    // is not doubled at the corners. A 100 x 40 button at 0, 0 gets bars 118 wide at y 45 and -9,
    // and side bars 50 high from y -5.
    const UiRect bars[] = {
        {r.x - m - t, r.y + r.height + m, r.width + 2 * (m + t), t},  // top
        {r.x - m - t, r.y - m - t, r.width + 2 * (m + t), t},         // bottom
        {r.x - m - t, r.y - m, t, r.height + 2 * m},                  // left
        {r.x + r.width + m, r.y - m, t, r.height + 2 * m},            // right
    };
    const SpriteAtlas::Region& blank = _font->Atlas().GetRegion(_blank);
    for (const UiRect& bar : bars) {
        const PixelRect target = ToTarget(*canvas, bar, targetSize);
        batch.AddRect(target.topLeft, target.size, blank, canvas->focusColor);
    }
}

void UiSystem::DrawElement(const Canvas& canvas, const SceneObject& object, const UiRect& rect,
                           SpriteBatch& batch, Vec2 targetSize) {
    const SpriteAtlas& atlas = _font->Atlas();
    if (const Image* image = object.GetComponent<Image>()) {
        const Color color = Tint(object, image->color);
        const PixelRect target = ToTarget(canvas, rect, targetSize);
        // An image without a sprite is a plain coloured rectangle, made by stretching the blank
        // region.
        if (!image->sprite) {
            if (_blank >= 0)
                batch.AddRect(target.topLeft, target.size, atlas.GetRegion(_blank), color);
        } else {
            // A region index already known saves the lookup by name; a name the atlas lacks draws
            // nothing.
            const int region =
                image->sprite.region >= 0 ? image->sprite.region : atlas.Find(image->sprite.name);
            if (region >= 0) AddRegion(batch, target, atlas.GetRegion(region), color);
        }
    }
    // Drawn after the image, so text on the same object lies over it. It keeps its own colour, as
    // Tint is applied to images alone.
    if (const Label* label = object.GetComponent<Label>()) {
        _glyphs.clear();
        _font->Layout(*label, rect, _glyphs);
        for (const UiFont::Glyph& glyph : _glyphs) {
            AddRegion(batch, ToTarget(canvas, glyph.rect, targetSize),
                      atlas.GetRegion(glyph.region), label->color);
        }
    }
}

// Only a button on the image's own object tints it, not one on a parent. Being disabled takes
// precedence over being pressed.
Color UiSystem::Tint(const SceneObject& object, Color color) const {
    const Button* button = object.GetComponent<Button>();
    if (button == nullptr) return color;
    if (!button->interactable) return Multiply(color, button->disabledColor);
    if (&object == _pressed.Get()) return Multiply(color, button->pressedColor);
    return color;
}

}  // namespace rt
