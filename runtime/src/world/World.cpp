#include "runtime/world/World.h"

#include <chrono>
#include <stdexcept>

#include "contact/ContactSystem.h"
#include "data/DataLoader.h"
#include "render/AnimationSystem.h"
#include "runtime/ads/AdServices.h"
#include "runtime/audio/AudioOutput.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/core/Log.h"
#include "runtime/overlay/Overlays.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/UiSystem.h"

namespace rt {
namespace {

constexpr Vec2 DefaultScreen{540.0f, 960.0f};

/// Adds the seconds since the last mark to a part of the frame, when the frame is timed.
class PartTimer {
public:
    explicit PartTimer(FrameTimes* times) : _times(times) {
        if (_times != nullptr) _mark = std::chrono::steady_clock::now();
    }

    void Add(double FrameTimes::*part) {
        if (_times == nullptr) return;
        const auto now = std::chrono::steady_clock::now();
        _times->*part += std::chrono::duration<double>(now - _mark).count();
        _mark = now;
    }

private:
    FrameTimes* _times;
    std::chrono::steady_clock::time_point _mark;
};

}  // namespace

// Declared in the order of their lifetimes: the mixer outlives everything holding audio
// sources (the scene, the templates), the loader outlives the scene built from its
// templates, and the overlays go before the advert services they show.
struct World::Parts {
    Parts(WorldSettings&& s)
        : settings(std::move(s)),
          headless(services.events, DefaultScreen),
          platform(&headless),
          loader(registry, services, settings.dataFolder,
                 [this](const std::string& name) { return Clip(name); }),
          scene(services) {}

    std::shared_ptr<const AudioClip> Clip(const std::string& name) {
        if (settings.clips) return settings.clips(name);
        // The clip library opens once the project has named the assets folder.
        if (!clips) clips.emplace(loader.Project().assetsFolder / "sounds");
        return clips->Load(name);
    }

    WorldSettings settings;
    Services services;
    Registry registry;
    Camera camera;
    HeadlessPlatform headless;
    Platform* platform;
    AudioOutput* audio = nullptr;
    Mixer mixer;
    std::optional<ClipLibrary> clips;
    DataLoader loader;
    Scene scene;
    ContactSystem contacts;
    AnimationSystem animations;
    UiSystem ui;
    std::unique_ptr<RecordStore> records;
    AdServices ads;
    std::optional<Overlays> overlays;
    std::function<void(World&)> inputFeed;
    std::vector<std::string> presses;
    long long frame = 0;
    std::string loadedScene;
};

World::World(WorldSettings settings) : _parts(std::make_unique<Parts>(std::move(settings))) {
    Parts& p = *_parts;
    RegisterAudioComponents(p.registry);
    RegisterRenderComponents(p.registry);
    RegisterUiComponents(p.registry);
    if (p.settings.registerGame) p.settings.registerGame(p.registry);
    if (p.settings.registerHitTesters) p.settings.registerHitTesters(p.ui.HitTesters());
    p.services.registry = &p.registry;
    p.services.camera = &p.camera;
    p.services.mixer = &p.mixer;
    p.services.platform = p.platform;
}

World::~World() {
    // Behaviours may reach the services as they go, and the game's singletons the advert
    // services and the mixer.
    _parts->scene.Clear();
    _parts->services.instances.Clear();
}

std::vector<std::string> World::CheckData() {
    std::vector<std::string> problems;
    for (const DataProblem& problem : _parts->loader.CheckAll())
        problems.push_back(problem.ToString());
    // The loads checked the music's files; decoding them finds the rest.
    if (_parts->clips) {
        for (std::string& problem : _parts->clips->DecodeAll())
            problems.push_back(std::move(problem));
    }
    // The advert settings are read apart from the loader, when the game opens.
    try {
        AdSettings::Load(DataFolder() / "ads.json");
    } catch (const std::runtime_error& error) {
        problems.emplace_back(error.what());
    }
    return problems;
}

void World::Open(Platform& platform, const WorldOpening& opening) {
    Parts& p = *_parts;
    p.platform = &platform;
    p.services.platform = &platform;
    const Vec2 screen = platform.ScreenSize();
    p.camera.SetScreenSize(screen);

    p.records = std::make_unique<RecordStore>(opening.saveFolder, &p.services.events);
    p.services.records = p.records.get();

    p.ads =
        AdServices::Create(opening.ads ? *opening.ads : AdSettings::Load(DataFolder() / "ads.json"),
                           &p.services.events);
    p.ads.banner->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    p.services.ads = &p.ads;
    p.overlays.emplace(p.services, p.ads);

    std::uint64_t seed = 0;
    if (opening.seed) {
        seed = *opening.seed;
    } else {
        seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        LogNote("seed " + std::to_string(seed));
    }
    p.services.random.Seed(seed);
}

void World::Open(const WorldOpening& opening) {
    Open(_parts->headless, opening);
}

void World::Launch(const std::string& firstScene) {
    Parts& p = *_parts;
    const ProjectSettings& project = p.loader.Project();
    for (const std::string& name : project.startupAssets) Asset(name).OnLoad(p.services);
    LoadScene(firstScene.empty() ? project.firstScene : firstScene);
    // The rest is read while the first scene plays; its clips come from the same library.
    if (!p.settings.clips && !p.clips) p.clips.emplace(project.assetsFolder / "sounds");
    p.loader.ReadTemplatesAhead();
}

World::StepResult World::Step(double dt, FrameTimes* times) {
    Parts& p = *_parts;
    PartTimer timer(times);
    Input& input = p.services.input;
    p.platform->PollInput(input);
    if (p.platform->QuitRequested()) return StepResult::Quit;
    const bool paused = p.platform->Paused();
    if (p.audio != nullptr) p.audio->Pause(paused);
    p.overlays->SetPaused(paused);
    if (paused) {
        p.overlays->Update(p.platform->ScreenSize());
        input.EndFrame();
        return StepResult::Paused;
    }

    p.services.clock.Advance(dt);
    if (p.inputFeed) p.inputFeed(*this);
    UiStep();
    timer.Add(&FrameTimes::ui);
    p.scene.BeginStep();
    p.scene.TickStep();
    timer.Add(&FrameTimes::tick);
    p.animations.Step(p.scene, p.services.clock.DeltaTime());
    timer.Add(&FrameTimes::animations);
    p.contacts.Step(p.scene);
    timer.Add(&FrameTimes::contacts);
    p.scene.RemovalStep();
    timer.Add(&FrameTimes::removals);
    ChangeScene();
    // Sound and adverts run on real time: a frozen game clock stops neither.
    const float unscaled = p.services.clock.UnscaledDeltaTime();
    if (p.audio != nullptr) p.audio->Advance(unscaled);
    p.mixer.ReleaseDue();
    p.ads.banner->Update(unscaled);
    p.ads.video->Update(unscaled);
    input.EndFrame();
    ++p.frame;
    timer.Add(&FrameTimes::rest);
    return StepResult::Ran;
}

void World::UiStep() {
    Parts& p = *_parts;
    for (const std::string& path : p.presses) PressButton(path);
    p.presses.clear();
    // The screen can change under the game: a resized window, or the render resolution the
    // game sets at start-up, which becomes the screen the pointer is measured in.
    const Vec2 screen = p.platform->ScreenSize();
    p.camera.SetScreenSize(screen);
    p.ads.banner->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The overlays sit on top: while they cover the game, the game's UI gets no pointer and
    // no keys.
    p.overlays->Update(screen);
    if (!p.overlays->HandleInput(p.services.input, screen)) {
        p.ui.HandlePointer(p.scene, p.services.input, screen);
        p.ui.HandleCommands(p.scene, p.services.input, screen);
    }
}

void World::PressButton(const std::string& path) {
    // Buttons under an inactive object do not exist.
    SceneObject* object = _parts->scene.FindPath(path);
    const Button* button = object != nullptr ? object->GetComponent<Button>() : nullptr;
    if (button == nullptr || !object->ActiveInHierarchy()) {
        LogWarning("press: no active button at " + path);
        return;
    }
    if (!button->Click()) LogWarning("press: " + path + " has nothing to call");
}

void World::ChangeScene() {
    Parts& p = *_parts;
    p.loadedScene.clear();
    if (p.scene.PendingLoad().empty()) return;
    const std::string next = p.scene.PendingLoad();
    p.scene.ClearPendingLoad();
    LoadScene(next);
    p.loadedScene = next;
}

long long World::FrameCount() const {
    return _parts->frame;
}

const std::string& World::SceneLoadedByLastFrame() const {
    return _parts->loadedScene;
}

void World::SetInputFeed(std::function<void(World&)> feed) {
    _parts->inputFeed = std::move(feed);
}

void World::Press(std::string path) {
    _parts->presses.push_back(std::move(path));
}

void World::SetAudioOutput(AudioOutput* output) {
    _parts->audio = output;
}

void World::LoadScene(const std::string& name) {
    Parts& p = *_parts;
    p.scene.Clear();
    p.scene.SetName(name);
    p.loader.LoadScene(p.scene, name);
    StartPlayOnLoad(p.scene);
    p.services.events.Add({{"type", "scene"}, {"name", name}});
}

const SceneObject& World::Template(const std::string& name) {
    return _parts->loader.Template(name);
}

const DataAsset& World::Asset(const std::string& name) {
    return _parts->loader.Asset(name);
}

Services& World::Runtime() {
    return _parts->services;
}

Scene& World::CurrentScene() {
    return _parts->scene;
}

const Scene& World::CurrentScene() const {
    return _parts->scene;
}

Platform& World::CurrentPlatform() {
    return *_parts->platform;
}

Mixer& World::Sound() {
    return _parts->mixer;
}

UiSystem& World::Ui() {
    return _parts->ui;
}

Overlays& World::Overlay() {
    return *_parts->overlays;
}

const SpriteAtlas& World::Atlas() {
    return _parts->loader.Atlas();
}

Vec2 World::RenderSize() const {
    const Platform& platform = *_parts->platform;
    const Platform::Resolution& resolution = platform.CurrentResolution();
    if (resolution.width > 0 && resolution.height > 0) {
        return {static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    }
    return platform.ScreenSize();
}

const std::filesystem::path& World::DataFolder() const {
    return _parts->loader.DataFolder();
}

}  // namespace rt
