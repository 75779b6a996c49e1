/*
 * Builds a scene of its own with three panels under one root: an ad strip, a house video screen
 * and a pause screen. The constructor creates the tree once. After that, Update turns the ad
 * services' state and the pause flag into active flags, countdown text and strip position, and
 * HandleInput relies on the flags the last Update left. Sprites need an atlas, so Draw sets the
 * art whenever it is handed a different atlas from the last one, then renders the scene.
 */
#include "runtime/overlay/Overlays.h"

#include <cmath>
#include <string>

#include "overlay/OverlayController.h"
#include "runtime/ads/HouseBannerService.h"
#include "runtime/ads/HouseBannerView.h"
#include "runtime/core/Log.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Label.h"
#include "runtime/ui/RectFrame.h"

namespace rt {
namespace {

constexpr int OverlaySortOrder = 1000;
constexpr Color BannerColor{0.08f, 0.12f, 0.3f, 0.95f};
constexpr Color BannerText{1.0f, 0.85f, 0.3f, 1.0f};
constexpr Color VideoColor{0.02f, 0.02f, 0.06f, 0.96f};
constexpr Color PauseColor{0.0f, 0.0f, 0.0f, 0.6f};
constexpr Color White{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color SkipColor{0.25f, 0.3f, 0.5f, 1.0f};

// Placement of an element within its parent. The defaults stretch it from corner to corner; y
// grows upwards, so an anchor of {1, 0} is the lower right corner.
struct Frame {
    Vec2 anchorMin{0.0f, 0.0f};
    Vec2 anchorMax{1.0f, 1.0f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position;
    Vec2 size;
};

SceneObject& AddElement(Scene& scene, SceneObject& parent, std::string name, const Frame& f) {
    SceneObject& object = scene.CreateObject(std::move(name), &parent);
    auto frame = std::make_unique<RectFrame>();
    frame->anchorMin = f.anchorMin;
    frame->anchorMax = f.anchorMax;
    frame->pivot = f.pivot;
    frame->position = f.position;
    frame->size = f.size;
    object.AddComponent(std::move(frame));
    return object;
}

void AddImage(SceneObject& object, Color color) {
    auto image = std::make_unique<Image>();
    image->color = color;
    object.AddComponent(std::move(image));
}

// The returned reference is to the component held by the new object; the constructor keeps the
// countdown's so that Update can rewrite its text.
Label& AddLabel(Scene& scene, SceneObject& parent, std::string name, const Frame& f,
                std::string text, float fontSize, Color color) {
    auto label = std::make_unique<Label>();
    label->text = std::move(text);
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = Label::Alignment::MiddleCenter;
    return AddElement(scene, parent, std::move(name), f).AddComponent(std::move(label));
}

const Frame Whole{};
constexpr Vec2 PosterSize{540.0f, 700.0f};

// Shows `sprite` on the element's image, or `plain` (a flat colour) when it is empty.
void SetPicture(SceneObject& element, const std::string& sprite, Color plain) {
    auto* image = element.GetComponent<Image>();
    image->sprite = {sprite};
    image->color = sprite.empty() ? plain : White;
}

}  // namespace

Overlays::Overlays(Services& services, AdServices& ads) : _scene(services), _ads(ads) {
    // The registration has to precede the Create call below, and its method name must match the
    // string given to the skip button, which finds the method by that name.
    _registry.Add<OverlayController>("OverlayController")
        .Method("SkipVideo", &OverlayController::SkipVideo);

    SceneObject& root = *(_root = &_scene.CreateObject("Overlay"));
    auto canvas = std::make_unique<Canvas>();
    canvas->sortOrder = OverlaySortOrder;
    root.AddComponent(std::move(canvas));
    // The pointer is copied once, so ads.houseVideo must be set before the overlays are built.
    // Null is allowed: SkipVideo then does nothing.
    static_cast<OverlayController&>(root.AddBehaviour(_registry.Create<OverlayController>()))
        .video = ads.houseVideo;

    // The full frame is only a start; Update pins the strip to the top or bottom edge before it is
    // shown.
    SceneObject& banner = *(_banner = &AddElement(_scene, root, "Banner", Whole));
    // The strip runs along the screen's own edge, not the reference area's, on any screen.
    banner.GetComponent<RectFrame>()->anchorToScreen = true;
    AddImage(banner, BannerColor);
    AddLabel(_scene, banner, "Text", Whole, ads.settings.houseArt.bannerText, 18.0f, BannerText);

    SceneObject& video = *(_video = &AddElement(_scene, root, "Video", Whole));
    AddImage(video, VideoColor);
    _poster = &AddElement(_scene, video, "Poster",
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, PosterSize});
    AddImage(*_poster, White);
    // Stays hidden until ShowArt finds a poster sprite in the atlas.
    _poster->SetActive(false);
    AddLabel(_scene, video, "Title", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 120}, {0, 60}},
             "REWARDED VIDEO", 36.0f, White);
    _countdown =
        &AddLabel(_scene, video, "Countdown",
                  {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 120}}, "", 96.0f, BannerText);
    // Anchored and pivoted at the lower right corner, then moved 24 units left and 24 up, which
    // leaves an equal margin on both sides.
    SceneObject& skip = *(
        _skip = &AddElement(_scene, video, "Skip", {{1, 0}, {1, 0}, {1, 0}, {-24, 24}, {160, 64}}));
    AddImage(skip, SkipColor);
    auto button = std::make_unique<Button>();
    button->target = &root;
    button->method = "SkipVideo";
    button->shortcuts = {Input::Command::Back};
    skip.AddComponent(std::move(button));
    AddLabel(_scene, skip, "Text", Whole, "SKIP >", 28.0f, White);

    SceneObject& pause = *(_pause = &AddElement(_scene, root, "Pause", Whole));
    AddImage(pause, PauseColor);
    AddLabel(_scene, pause, "Title", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, 40}, {0, 80}},
             "PAUSED", 64.0f, White);
    AddLabel(_scene, pause, "Hint", {{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {0, -40}, {0, 40}},
             "TAP TO RESUME", 24.0f, White);
    // Sets the panels' active flags at once, so that HandleInput and Draw have a valid state even
    // before the first regular Update. The size matters only for scaling a loaded banner.
    Update({540.0f, 960.0f});
}

void Overlays::Update(Vec2 screenSize) {
    const HouseBannerView* shown = nullptr;
    if (_ads.houseBanner != nullptr) {
        // The loop runs to the end, so when several banners are loaded the last one is shown.
        for (const HouseBannerView* view : _ads.houseBanner->Banners()) {
            if (view->Loaded()) shown = view;
        }
    }
    _banner->SetActive(shown != nullptr);
    if (shown != nullptr) {
        // The service sizes the strip in screen pixels; the canvas works in reference units.
        const float scale = _root->GetComponent<Canvas>()->Scale(screenSize);
        // At a scale of 2, a strip 100 pixels high becomes 50 units. A scale of zero gives a
        // height of 0 instead of a division by zero.
        const float height = scale > 0.0f ? static_cast<float>(shown->Size().height) / scale : 0.0f;
        const bool top = shown->Position() == BannerPosition::Top;
        auto* frame = _banner->GetComponent<RectFrame>();
        // Anchors and pivot share one edge: at 1 the strip hangs down from the top, at 0 it rises
        // from the bottom. The anchors span the full width, so the size adds 0 to it.
        frame->anchorMin = {0.0f, top ? 1.0f : 0.0f};
        frame->anchorMax = {1.0f, top ? 1.0f : 0.0f};
        frame->pivot = {0.5f, top ? 1.0f : 0.0f};
        frame->size = {0.0f, height};
    }

    const HouseVideoService* service = _ads.houseVideo;
    _video->SetActive(service != nullptr && service->Playing());
    // The panel is active only when service is not null, so the calls below need no check of their
    // own.
    if (_video->ActiveSelf()) {
        // Rounded up, so 4.2 seconds left reads 5 and 0 appears only once no time remains.
        const int seconds = static_cast<int>(std::ceil(service->RemainingSeconds()));
        _countdown->text = std::to_string(seconds);
        _skip->SetActive(service->CanSkip());
    }
    _pause->SetActive(_paused);
}

bool Overlays::HandleInput(const Input& input, Vec2 screenSize) {
    // The pointer is handled even when only the banner is up, but commands such as Back are taken
    // only under a covering panel. The result tells the caller whether the video or pause panel
    // covers the game.
    _ui.HandlePointer(_scene, input, screenSize);
    const bool covers = _video->ActiveSelf() || _pause->ActiveSelf();
    if (covers) _ui.HandleCommands(_scene, input, screenSize);
    return covers;
}

void Overlays::ShowArt(const SpriteAtlas& atlas) {
    _artAtlas = &atlas;
    const AdSettings::HouseArt& art = _ads.settings.houseArt;
    // Gives back the sprite name if the atlas has it, otherwise an empty string, which selects the
    // plain look. A name left empty in the settings is no error and is not logged.
    const auto found = [&](const char* key, const std::string& sprite) {
        if (sprite.empty() || atlas.Find(sprite) >= 0) return sprite;
        LogError(std::string("ads.json: house.") + key + ": the atlas has no sprite \"" + sprite +
                 "\"; the plain look serves");
        return std::string();
    };
    const std::string banner = found("bannerSprite", art.bannerSprite);
    SetPicture(*_banner, banner, BannerColor);
    // The text stands in for the art, so it shows only without a banner sprite.
    _banner->FindChild("Text")->SetActive(banner.empty());
    const std::string poster = found("videoSprite", art.videoSprite);
    SetPicture(*_poster, poster, White);
    _poster->SetActive(!poster.empty());
    SetPicture(*_skip, found("skipSprite", art.skipSprite), SkipColor);
}

void Overlays::Draw(const SpriteAtlas& atlas, SpriteBatch& batch, Vec2 targetSize) {
    // Atlases are compared by address, so the lookups run, and missing sprites are logged, once
    // per change of atlas rather than on every draw.
    if (&atlas != _artAtlas) ShowArt(atlas);
    _ui.Draw(_scene, atlas, batch, targetSize);
}

}  // namespace rt
