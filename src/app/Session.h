#pragma once

#include <optional>
#include <string>

#include "app/Application.h"
#include "app/InputScript.h"
#include "app/StateDump.h"
#include "runtime/world/World.h"

namespace rt {
class Platform;
}

namespace app {

/// One run of a game from the command line: the world it plays, and what the options add
/// around it: the selection and switches the game takes from them, the scripted input,
/// the state dump and the run's end. A loop (headless or desktop) gives it a platform,
/// steps it and shows what it holds.
class Session {
public:
    Session(const Options& options, const GameEntry& game);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    rt::World& World() { return _world; }

    /// Validates every data file; the exit code of --check-data.
    int CheckData();

    /// Opens the world on `platform` (records, adverts, seed), reads the input script,
    /// opens the dump and launches the first scene. `platform` must outlive the session's
    /// use of it.
    void Start(rt::Platform& platform);

    /// Runs one frame of `dt` seconds of real time, with the script's input for it.
    rt::World::StepResult Step(double dt) { return _world.Step(dt); }
    /// The frame that ran last ends the run (--frames, --exit-on-scene).
    bool LastFrameRan() const;
    /// Dumps the frame that ran last if it is one to dump, or it is `last`.
    void Dump(bool last);

private:
    void ApplyInput(const ScriptedInput& input);

    const Options& _options;
    std::string _name;
    rt::World _world;
    std::string _firstScene;
    std::optional<InputScript> _script;
    std::optional<StateDump> _dump;
};

}  // namespace app
