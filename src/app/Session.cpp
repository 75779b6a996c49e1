#include "app/Session.h"

#include <chrono>
#include <cstdio>

#include "app/DataFolder.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/core/Log.h"
#include "runtime/platform/Platform.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/ui/Button.h"

namespace app {
namespace {

constexpr rt::Input::FingerId PointerFinger = 0;

void RegisterRuntimeComponents(rt::Registry& registry) {
    rt::RegisterAudioComponents(registry);
    rt::RegisterRenderComponents(registry);
    rt::RegisterUiComponents(registry);
}

}  // namespace

Session::Session(const Options& options, const GameEntry& game)
    : _options(options),
      _loader(_registry, _services,
              options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
              [this](const std::string& name) { return Clips().Load(name); }),
      _scene(_services) {
    RegisterRuntimeComponents(_registry);
    if (game.registerBehaviours) game.registerBehaviours(_registry);
    _services.registry = &_registry;
    _services.camera = &_camera;
    _services.mixer = &_mixer;
    if (game.registerHitTesters) game.registerHitTesters(_ui.HitTesters());
    if (game.applyOptions) game.applyOptions(options);
}

int Session::CheckData() {
    std::vector<std::string> problems;
    for (const rt::DataProblem& problem : _loader.CheckAll())
        problems.push_back(problem.ToString());
    // The advert settings are read apart from the loader, when the game starts.
    try {
        rt::AdSettings::Load(_loader.DataFolder() / "ads.json");
    } catch (const std::runtime_error& error) {
        problems.emplace_back(error.what());
    }
    for (const std::string& problem : problems) rt::LogError(problem);
    std::fprintf(stderr, "stratoblast: %zu problem%s in %s\n", problems.size(),
                 problems.size() == 1 ? "" : "s", _loader.DataFolder().c_str());
    return problems.empty() ? 0 : 1;
}

void Session::Start(rt::Platform& platform) {
    const rt::ProjectSettings& project = _loader.Project();
    _services.platform = &platform;
    _camera.SetScreenSize(platform.ScreenSize());
    OpenRecords();
    OpenAds(platform.ScreenSize());
    SeedRandom();
    if (!_options.inputFile.empty()) _script = InputScript::Load(_options.inputFile);
    if (!_options.dumpFile.empty()) {
        _dump.emplace(_options.dumpFile, _options.dumpEvery, _options.dumpFrames,
                      _options.dumpTags);
        _services.events.SetRecording(true);
    }
    for (const std::string& name : project.startupAssets) _loader.Asset(name).OnLoad(_services);
    LoadScene(_options.scene.empty() ? project.firstScene : _options.scene);
}

bool Session::FinishFrame(long long frame) {
    if (_script) {
        for (const ScriptedInput& input : _script->TakeFrame(frame)) ApplyInput(input);
    }
    for (const std::string& path : _presses) PressButton(path);
    _presses.clear();
    // The screen can change under the game: a resized window, or the render resolution the
    // game sets at start-up, which becomes the screen the pointer is measured in.
    const rt::Vec2 screen = _services.platform->ScreenSize();
    _camera.SetScreenSize(screen);
    _ads.banner->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    // The overlays sit on top: while they cover the game, the game's UI gets no pointer.
    _overlays->Update(screen);
    if (!_overlays->HandlePointer(_services.input, screen)) {
        _ui.HandlePointer(_scene, _services.input, screen);
    }

    _scene.BeginStep();
    _scene.TickStep();
    _animations.Step(_scene, _services.clock.DeltaTime());
    _contacts.Step(_scene);
    _scene.RemovalStep();
    bool exitScene = frame == 0 && _scene.Name() == _options.exitOnScene;
    if (!_scene.PendingLoad().empty()) {
        const std::string next = _scene.PendingLoad();
        _scene.ClearPendingLoad();
        LoadScene(next);
        exitScene = exitScene || next == _options.exitOnScene;
    }
    return exitScene || (_options.frames && frame + 1 >= *_options.frames);
}

void Session::Dump(long long frame, bool last) {
    if (_dump && (_dump->Wants(frame) || last)) _dump->Write(frame, _scene, _services);
}

void Session::UpdateAds(float unscaledSeconds) {
    _ads.banner->Update(unscaledSeconds);
    _ads.video->Update(unscaledSeconds);
}

void Session::SetPaused(bool paused) {
    _overlays->SetPaused(paused);
    _overlays->Update(_services.platform->ScreenSize());
}

rt::Vec2 Session::RenderSize() const {
    const rt::Platform::Resolution& resolution = _services.platform->CurrentResolution();
    if (resolution.width > 0 && resolution.height > 0) {
        return {static_cast<float>(resolution.width), static_cast<float>(resolution.height)};
    }
    return _services.platform->ScreenSize();
}

rt::ClipLibrary& Session::Clips() {
    // The clip library opens once the project has named the assets folder.
    if (!_clips) _clips.emplace(_loader.Project().assetsFolder / "sounds");
    return *_clips;
}

void Session::ApplyInput(const ScriptedInput& input) {
    rt::Input& state = _services.input;
    switch (input.kind) {
        case ScriptedInput::Kind::PointerDown:
            state.FingerDown(PointerFinger, input.position);
            break;
        case ScriptedInput::Kind::PointerMove:
            state.FingerMove(PointerFinger, input.position);
            break;
        case ScriptedInput::Kind::PointerUp:
            state.FingerUp(PointerFinger, input.position);
            break;
        case ScriptedInput::Kind::Key:
            state.KeyDown(input.target);
            break;
        case ScriptedInput::Kind::Press:
            _presses.push_back(input.target);
            break;
    }
}

void Session::PressButton(const std::string& path) {
    // A scripted click: buttons under an inactive object do not exist.
    rt::SceneObject* object = _scene.FindPath(path);
    const rt::Button* button = object != nullptr ? object->GetComponent<rt::Button>() : nullptr;
    if (button == nullptr || !object->ActiveInHierarchy()) {
        rt::LogWarning("press: no active button at " + path);
        return;
    }
    if (!button->Click()) rt::LogWarning("press: " + path + " has nothing to call");
}

void Session::LoadScene(const std::string& name) {
    _scene.Clear();
    _scene.SetName(name);
    _loader.LoadScene(_scene, name);
    rt::StartPlayOnLoad(_scene);
    _services.events.Add({{"type", "scene"}, {"name", name}});
}

void Session::OpenRecords() {
    const std::filesystem::path folder =
        _options.saveFolder.empty() ? rt::RecordStore::DefaultFolder() : _options.saveFolder;
    _records = std::make_unique<rt::RecordStore>(folder, &_services.events);
    _services.records = _records.get();
}

void Session::OpenAds(rt::Vec2 screen) {
    _ads = rt::AdServices::Create(rt::AdSettings::Load(_loader.DataFolder() / "ads.json"),
                                  &_services.events);
    _ads.banner->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    _services.ads = &_ads;
    _overlays.emplace(_services, _ads);
}

void Session::SeedRandom() {
    std::uint64_t seed = 0;
    if (_options.seed) {
        seed = *_options.seed;
    } else {
        seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
        std::fprintf(stderr, "stratoblast: seed %llu\n", static_cast<unsigned long long>(seed));
    }
    _services.random.Seed(seed);
}

}  // namespace app
