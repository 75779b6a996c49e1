/*
 * Wires the command line's options into a world and carries one run of it. The constructor sets up
 * the world and its input feed, Start opens it, loads the script and launches the first scene, and
 * the loop then repeats Step, LastFrameRan and Dump. The last two take the frame that just ran to
 * be FrameCount() - 1, so both belong after a Step.
 */
#include "app/Session.h"

#include "app/DataFolder.h"
#include "runtime/core/Log.h"
#include "runtime/scene/Scene.h"
#include "runtime/store/RecordStore.h"
#include "runtime/ui/UiSystem.h"

namespace app {
namespace {

constexpr rt::Input::FingerId PointerFinger = 0;

rt::WorldSettings SettingsOf(const Options& options, const GameEntry& game) {
    rt::WorldSettings settings;
    settings.dataFolder = options.dataFolder.empty() ? DefaultDataFolder() : options.dataFolder;
    settings.registerGame = game.registerBehaviours;
    settings.registerHitTesters = game.registerHitTesters;
    return settings;
}

}  // namespace

Session::Session(const Options& options, const GameEntry& game)
    : _options(options), _name(game.name), _world(SettingsOf(options, game)) {
    if (game.applyOptions) game.applyOptions(options, _world.Runtime());
    // The feed is set before Start has loaded a script, and there may be none at all, hence the
    // check. It captures `this`, so a Session must stay where it was built.
    _world.SetInputFeed([this](rt::World& world) {
        if (!_script) return;
        for (const ScriptedInput& input : _script->TakeFrame(world.FrameCount())) {
            ApplyInput(input);
        }
    });
}

int Session::CheckData() {
    const std::vector<std::string> problems = _world.CheckData();
    for (const std::string& problem : problems) rt::LogError(problem);
    rt::LogNote(std::to_string(problems.size()) +
                (problems.size() == 1 ? " problem" : " problems") + " in " +
                _world.DataFolder().string());
    return problems.empty() ? 0 : 1;
}

void Session::Start(rt::Platform& platform) {
    _world.Open(platform, {_options.saveFolder.empty() ? rt::RecordStore::DefaultFolder(_name)
                                                       : _options.saveFolder,
                           _options.seed,
                           {}});
    if (!_options.inputFile.empty()) _script = InputScript::Load(_options.inputFile);
    if (!_options.dumpFile.empty()) {
        _dump.emplace(_options.dumpFile, _options.dumpEvery, _options.dumpFrames,
                      _options.dumpTags);
        // Switched on before Launch, so events raised while the first scene launches can be
        // recorded; the dump's Write is what takes them.
        _world.Runtime().events.SetRecording(true);
    }
    _world.Launch(_options.scene);
    _firstScene = _world.CurrentScene().Name();
}

bool Session::LastFrameRan() const {
    const long long frame = _world.FrameCount() - 1;
    const std::string& loaded = _world.SceneLoadedByLastFrame();
    // The first scene counts on frame 0 by its own name, later ones when a frame loads them. The
    // emptiness test keeps a frame that loaded nothing from matching an unset exitOnScene.
    const bool exitScene = (frame == 0 && _firstScene == _options.exitOnScene) ||
                           (!loaded.empty() && loaded == _options.exitOnScene);
    // With --frames 3 the run ends after frame 2, as 2 + 1 >= 3.
    return exitScene || (_options.frames && frame + 1 >= *_options.frames);
}

void Session::Dump(bool last) {
    const long long frame = _world.FrameCount() - 1;
    // One test covers both reasons, so a last frame that is also wanted is written once.
    if (_dump && (_dump->Wants(frame) || last)) {
        _dump->Write(frame, _world.CurrentScene(), _world.Runtime(), _world.Ui().FocusedButton());
    }
}

void Session::ApplyInput(const ScriptedInput& input) {
    rt::Input& state = _world.Runtime().input;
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
            // Both changes fall in the same frame, so the order matters: the key must end up
            // released.
            state.KeyDown(input.target);
            state.KeyUp(input.target);
            break;
        case ScriptedInput::Kind::KeyDown:
            state.KeyDown(input.target);
            break;
        case ScriptedInput::Kind::KeyUp:
            state.KeyUp(input.target);
            break;
        case ScriptedInput::Kind::PadAxis:
            state.SetPadAxis(input.axis, input.value);
            break;
        case ScriptedInput::Kind::PadButton:
            state.SetPadButton(input.button, input.down);
            break;
        case ScriptedInput::Kind::Press:
            _world.Press(input.target);
            break;
    }
}

}  // namespace app
