#pragma once

// What the engine itself shows above the game: the house advert banner at its edge of the
// screen, the house rewarded video (a full-screen clip with a countdown and a skip button
// once skipping is allowed) and the pause notice. They are an ordinary UI tree in a scene
// of their own, built here in code, laid out, clicked and drawn by a UI system of their
// own after the game's, so they always sit on top and take the pointer first. The house
// art the advert settings name is put on the elements the first time they are drawn with
// an atlas, since only the atlas can say whether a sprite is there; a sprite it lacks is
// reported and that part keeps its plain look.

#include "runtime/ads/AdServices.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteBatch.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/UiSystem.h"

namespace rt {

class Label;

class Overlays final {
public:
    /// Draws the house services of `ads` (none: nothing but the pause notice).
    Overlays(Services& services, AdServices& ads);
    Overlays(const Overlays&) = delete;
    Overlays& operator=(const Overlays&) = delete;

    void SetPaused(bool paused) { _paused = paused; }
    /// Brings the overlay up to date with the adverts and the pause, for a screen of
    /// `screenSize` pixels; once a frame.
    void Update(Vec2 screenSize);
    /// Handles the pointer for the overlay; true when it covers the game (a video or the
    /// pause notice), which then must not see the pointer, and whose keys and pad commands
    /// then work the overlay's own buttons (Back skips a video that can be skipped).
    bool HandleInput(const Input& input, Vec2 screenSize);
    void Draw(const SpriteAtlas& atlas, SpriteBatch& batch, Vec2 targetSize);
    /// The overlay's own UI tree, rooted at "Overlay".
    const rt::Scene& Scene() const { return _scene; }

private:
    /// Puts the settings' house art on its elements, or the plain look where `atlas` lacks it.
    void ShowArt(const SpriteAtlas& atlas);

    Registry _registry;
    rt::Scene _scene;
    UiSystem _ui;
    AdServices& _ads;
    // The overlay's own elements: built once, never removed.
    SceneObject* _root = nullptr;
    SceneObject* _banner = nullptr;
    SceneObject* _video = nullptr;
    SceneObject* _poster = nullptr;
    Label* _countdown = nullptr;
    SceneObject* _skip = nullptr;
    SceneObject* _pause = nullptr;
    bool _paused = false;
    // The atlas the house art was last looked up in.
    const SpriteAtlas* _artAtlas = nullptr;
};

}  // namespace rt
