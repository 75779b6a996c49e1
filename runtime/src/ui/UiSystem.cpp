#include "runtime/ui/UiSystem.h"

#include <algorithm>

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

PixelRect ToTarget(const Canvas& canvas, const UiRect& rect, Vec2 targetSize) {
    const Vec2 topLeft = canvas.ToSurface({rect.x, rect.y + rect.height}, targetSize);
    const Vec2 bottomRight = canvas.ToSurface({rect.x + rect.width, rect.y}, targetSize);
    return {topLeft, bottomRight - topLeft};
}

void AddRegion(SpriteBatch& batch, const PixelRect& r, const SpriteAtlas::Region& region,
               Color color) {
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

void UiSystem::Layout(const Scene& scene, Vec2 surfaceSize) {
    _canvases.clear();
    scene.ForEachObject([this](SceneObject& object) {
        Canvas* canvas = object.GetComponent<Canvas>();
        if (canvas != nullptr && canvas->HasArea() && object.ActiveInHierarchy()) {
            _canvases.push_back(canvas);
        }
    });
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
    canvas.SetHitTester(canvas.hitTester, std::move(tester));
}

bool UiSystem::HandlePointer(const Scene& scene, const Input& input, Vec2 screenSize) {
    Layout(scene, screenSize);
    const Canvas* canvas = nullptr;
    SceneObject* hit = TopmostAt(input.PointerPosition(), screenSize, canvas);
    SceneObject* button = hit != nullptr ? ButtonOf(hit, *canvas) : nullptr;
    if (input.PointerPressed()) {
        const bool pressable = button != nullptr && button->GetComponent<Button>()->interactable;
        _pressed = pressable ? button : nullptr;
    }
    if (input.PointerReleased()) {
        SceneObject* pressed = _pressed.Get();
        _pressed = nullptr;
        if (pressed != nullptr && pressed == button) button->GetComponent<Button>()->Click();
    }
    return hit != nullptr;
}

SceneObject* UiSystem::TopmostAt(Vec2 pixel, Vec2 screenSize, const Canvas*& canvas) {
    for (auto it = _canvases.rbegin(); it != _canvases.rend(); ++it) {
        PointerEvent event{(*it)->FromSurface(pixel, screenSize)};
        _hits.clear();
        (*it)->HitTester().HitTest(event, _hits);
        if (!_hits.empty()) {
            canvas = *it;
            return _hits.front().object;
        }
    }
    return nullptr;
}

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
    if (!_font || &_font->Atlas() != &atlas) {
        _font.emplace(atlas);
        _blank = atlas.Find("blank");
    }
    for (const Canvas* canvas : _canvases) {
        canvas->ForEachElement([&](const SceneObject& object, const UiRect& rect) {
            DrawElement(*canvas, object, rect, batch, targetSize);
        });
    }
}

void UiSystem::DrawElement(const Canvas& canvas, const SceneObject& object, const UiRect& rect,
                           SpriteBatch& batch, Vec2 targetSize) {
    const SpriteAtlas& atlas = _font->Atlas();
    if (const Image* image = object.GetComponent<Image>()) {
        const Color color = Tint(object, image->color);
        const PixelRect target = ToTarget(canvas, rect, targetSize);
        if (!image->sprite) {
            if (_blank >= 0)
                batch.AddRect(target.topLeft, target.size, atlas.GetRegion(_blank), color);
        } else {
            const int region =
                image->sprite.region >= 0 ? image->sprite.region : atlas.Find(image->sprite.name);
            if (region >= 0) AddRegion(batch, target, atlas.GetRegion(region), color);
        }
    }
    if (const Label* label = object.GetComponent<Label>()) {
        _glyphs.clear();
        _font->Layout(*label, rect, _glyphs);
        for (const UiFont::Glyph& glyph : _glyphs) {
            AddRegion(batch, ToTarget(canvas, glyph.rect, targetSize),
                      atlas.GetRegion(glyph.region), label->color);
        }
    }
}

Color UiSystem::Tint(const SceneObject& object, Color color) const {
    const Button* button = object.GetComponent<Button>();
    if (button == nullptr) return color;
    if (!button->interactable) return Multiply(color, button->disabledColor);
    if (&object == _pressed.Get()) return Multiply(color, button->pressedColor);
    return color;
}

}  // namespace rt
