#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/Application.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "runtime/ads/AdServices.h"
#include "runtime/audio/ClipLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/contact/ContactSystem.h"
#include "runtime/data/DataLoader.h"
#include "runtime/overlay/Overlays.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/AnimationSystem.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/UiSystem.h"

namespace rt {
class Platform;
}

namespace app {

/// One run of the game, whatever drives it: the services, the data, the scene and the
/// steps of a frame. A loop (headless or desktop) feeds it frames and shows what it holds.
class Session {
public:
    Session(const Options& options, const GameEntry& game);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    rt::Services& Runtime() { return _services; }
    rt::Mixer& Mixer() { return _mixer; }
    const rt::Scene& CurrentScene() const { return _scene; }
    const rt::SpriteAtlas& Atlas() { return _loader.Atlas(); }
    rt::UiSystem& Ui() { return _ui; }
    rt::Overlays& Overlay() { return *_overlays; }
    /// The size of the render target: the resolution the game set, else the screen's.
    rt::Vec2 RenderSize() const;

    /// Validates every data file; the exit code of --check-data.
    int CheckData();

    /// Opens records and adverts, seeds the random source, reads the input script, opens
    /// the dump, runs the start-up assets and loads the first scene. `platform` must outlive
    /// the session's use of it.
    void Start(rt::Platform& platform);

    /// Starts a frame of `dt` seconds of real time: the clock moves on.
    void AdvanceClock(double dt) { _services.clock.Advance(dt); }
    /// The rest of the frame: scripted input, UI clicks, Begin, Tick, contacts, removals and
    /// a requested scene change. True when the run ends with this frame.
    bool FinishFrame(long long frame);
    /// Dumps `frame` if it is one to dump, or `last`.
    void Dump(long long frame, bool last);

    /// Moves the adverts on by real time; they run while the game's clock is frozen.
    void UpdateAds(float unscaledSeconds);
    /// Shows or hides the pause notice (the desktop pauses when it loses focus).
    void SetPaused(bool paused);

private:
    rt::ClipLibrary& Clips();
    void ApplyInput(const ScriptedInput& input);
    void PressButton(const std::string& path);
    void LoadScene(const std::string& name);
    void OpenRecords();
    void OpenAds(rt::Vec2 screen);
    void SeedRandom();

    const Options& _options;
    rt::Services _services;
    rt::Registry _registry;
    rt::Camera _camera;
    // The mixer outlives everything holding audio sources: the scene and the templates.
    rt::Mixer _mixer;
    std::optional<rt::ClipLibrary> _clips;
    rt::DataLoader _loader;
    rt::Scene _scene;
    rt::ContactSystem _contacts;
    std::unique_ptr<rt::RecordStore> _records;
    rt::AdServices _ads;
    rt::UiSystem _ui;
    rt::AnimationSystem _animations;
    std::optional<rt::Overlays> _overlays;
    std::optional<InputScript> _script;
    std::optional<StateDump> _dump;
    std::vector<std::string> _presses;
};

}  // namespace app
