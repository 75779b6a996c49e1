#include "app/Application.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/InputScript.h"
#include "app/StateDump.h"
#include "runtime/ads/AdServices.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/audio/ClipLibrary.h"
#include "runtime/audio/Mixer.h"
#include "runtime/audio/VirtualAudioDevice.h"
#include "runtime/audio/WavWriter.h"
#include "runtime/contact/ContactSystem.h"
#include "runtime/core/Log.h"
#include "runtime/data/DataLoader.h"
#include "runtime/platform/headless/HeadlessPlatform.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/Camera.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/Label.h"

namespace app {
namespace {

constexpr double DefaultFrameTime = 1.0 / 60.0;
constexpr rt::Input::FingerId PointerFinger = 0;

std::filesystem::path DefaultDataFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const auto installed = executable.parent_path().parent_path() / "share/stratoblast/data";
        if (std::filesystem::is_directory(installed, error)) return installed;
    }
    return STRATOBLAST_SOURCE_DATA;
}

void RegisterRuntimeComponents(rt::Registry& registry) {
    rt::RegisterAudioComponents(registry);
    registry.AddComponent<rt::Button>("Button");
    registry.AddComponent<rt::Label>("Label");
}

void ReportProblems(const std::vector<rt::DataProblem>& problems) {
    for (const rt::DataProblem& problem : problems) rt::LogError(problem.ToString());
}

/// One run of the game: the services, the scene and the frame loop of DESIGN's frame order.
class Runner {
public:
    Runner(const Options& options, const GameEntry& game)
        : _options(options),
          _platform(_services.events, rt::Vec2{static_cast<float>(options.windowWidth),
                                               static_cast<float>(options.windowHeight)}),
          _loader(_registry, _services,
                  options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder,
                  [this](const std::string& name) { return Clips().Load(name); }),
          _scene(_services) {
        RegisterRuntimeComponents(_registry);
        if (game.registerBehaviours) game.registerBehaviours(_registry);
        _services.registry = &_registry;
        _services.camera = &_camera;
        _services.platform = &_platform;
        _services.mixer = &_mixer;
        _camera.SetScreenSize(_platform.ScreenSize());
        if (game.applyOptions) game.applyOptions(options);
    }

    int CheckData() {
        const std::vector<rt::DataProblem> problems = _loader.CheckAll();
        ReportProblems(problems);
        std::fprintf(stderr, "stratoblast: %zu problem%s in %s\n", problems.size(),
                     problems.size() == 1 ? "" : "s", _loader.DataFolder().c_str());
        return problems.empty() ? 0 : 1;
    }

    int Play() {
        const rt::ProjectSettings& project = _loader.Project();
        OpenRecords();
        OpenAds();
        SeedRandom();
        if (!_options.inputFile.empty()) _script = InputScript::Load(_options.inputFile);
        if (!_options.dumpFile.empty()) {
            _dump.emplace(_options.dumpFile, _options.dumpEvery, _options.dumpFrames);
            _services.events.SetRecording(true);
        }
        if (!_options.audioOut.empty()) _audioOut.emplace(_options.audioOut);
        _device.emplace(_mixer, _audioOut ? &*_audioOut : nullptr);
        for (const std::string& name : project.startupAssets) _loader.Asset(name).OnLoad(_services);

        LoadScene(_options.scene.empty() ? project.firstScene : _options.scene);
        const double dt = _options.dt.value_or(DefaultFrameTime);
        for (long long frame = 0;; ++frame) {
            const bool last = RunFrame(frame, dt);
            if (_dump && (_dump->Wants(frame) || last)) _dump->Write(frame, _scene, _services);
            if (last) break;
        }
        return 0;
    }

private:
    /// The clip library opens once the project has named the assets folder.
    rt::ClipLibrary& Clips() {
        if (!_clips) _clips.emplace(_loader.Project().assetsFolder / "sounds");
        return *_clips;
    }

    /// One frame in the order the engine promises; true when the run ends with it.
    bool RunFrame(long long frame, double dt) {
        _services.clock.Advance(dt);
        _services.input.BeginFrame();
        const std::vector<ScriptedInput> inputs =
            _script ? _script->TakeFrame(frame) : std::vector<ScriptedInput>();
        std::vector<std::string> presses;
        for (const ScriptedInput& input : inputs) ApplyInput(input, presses);
        for (const std::string& path : presses) PressButton(path);

        _scene.BeginStep();
        _scene.TickStep();
        _contacts.Step(_scene);
        _scene.RemovalStep();
        bool exitScene = frame == 0 && _scene.Name() == _options.exitOnScene;
        if (!_scene.PendingLoad().empty()) {
            const std::string next = _scene.PendingLoad();
            _scene.ClearPendingLoad();
            LoadScene(next);
            exitScene = exitScene || next == _options.exitOnScene;
        }

        // Sound runs on real time: a frozen game clock does not stop the music.
        _device->Advance(_services.clock.UnscaledDeltaTime());
        _ads.banner->Update(_services.clock.UnscaledDeltaTime());
        _ads.video->Update(_services.clock.UnscaledDeltaTime());
        return exitScene || (_options.frames && frame + 1 >= *_options.frames);
    }

    void ApplyInput(const ScriptedInput& input, std::vector<std::string>& presses) {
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
                presses.push_back(input.target);
                break;
        }
    }

    /// A scripted click: buttons under an inactive object do not exist.
    void PressButton(const std::string& path) {
        rt::SceneObject* object = _scene.FindPath(path);
        const rt::Button* button = object != nullptr ? object->GetComponent<rt::Button>() : nullptr;
        if (button == nullptr || !object->ActiveInHierarchy()) {
            rt::LogWarning("press: no active button at " + path);
            return;
        }
        if (!button->Click()) rt::LogWarning("press: " + path + " has nothing to call");
    }

    void LoadScene(const std::string& name) {
        _scene.Clear();
        _scene.SetName(name);
        _loader.LoadScene(_scene, name);
        rt::StartPlayOnLoad(_scene);
        _services.events.Add({{"type", "scene"}, {"name", name}});
    }

    void OpenRecords() {
        const std::filesystem::path folder =
            _options.saveFolder.empty() ? rt::RecordStore::DefaultFolder() : _options.saveFolder;
        _records = std::make_unique<rt::RecordStore>(folder, &_services.events);
        _services.records = _records.get();
    }

    void OpenAds() {
        _ads = rt::AdServices::Create(rt::AdSettings::Load(_loader.DataFolder() / "ads.json"),
                                      &_services.events);
        const rt::Vec2 screen = _platform.ScreenSize();
        _ads.banner->SetScreenSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        _services.ads = &_ads;
    }

    void SeedRandom() {
        std::uint64_t seed = 0;
        if (_options.seed) {
            seed = *_options.seed;
        } else {
            seed = static_cast<std::uint64_t>(
                std::chrono::system_clock::now().time_since_epoch().count());
            std::fprintf(stderr, "stratoblast: seed %llu\n", static_cast<unsigned long long>(seed));
        }
        _services.random.Seed(seed);
    }

    const Options& _options;
    rt::Services _services;
    rt::Registry _registry;
    rt::Camera _camera;
    rt::HeadlessPlatform _platform;
    rt::Mixer _mixer;
    std::optional<rt::WavWriter> _audioOut;
    std::optional<rt::VirtualAudioDevice> _device;
    std::optional<rt::ClipLibrary> _clips;
    rt::DataLoader _loader;
    rt::Scene _scene;
    rt::ContactSystem _contacts;
    std::unique_ptr<rt::RecordStore> _records;
    rt::AdServices _ads;
    std::optional<InputScript> _script;
    std::optional<StateDump> _dump;
};

}  // namespace

int Run(const Options& options, const GameEntry& game) {
    if (options.help) {
        std::fputs(Usage(), stdout);
        return 0;
    }
    if (!options.headless && !options.checkData) {
        rt::LogWarning("this build has no desktop window yet; running headless");
    }
    try {
        Runner runner(options, game);
        return options.checkData ? runner.CheckData() : runner.Play();
    } catch (const rt::DataError& error) {
        ReportProblems(error.problems);
        return 1;
    } catch (const InputScriptError& error) {
        rt::LogError(error.what());
        return 1;
    } catch (const std::runtime_error& error) {
        rt::LogError(error.what());
        return 1;
    }
}

int RunMain(const std::vector<std::string>& args, const GameEntry& game) {
    try {
        return Run(ParseCommandLine(args), game);
    } catch (const CommandLineError& error) {
        rt::LogError(error.what());
        std::fputs("run with --help for the options\n", stderr);
        return 2;
    }
}

}  // namespace app
