#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace rt {
class HitTesterKinds;
class Registry;
struct Services;
}  // namespace rt

namespace app {

class Session;

/// What a game brings to the application: its name (for messages and the records' folder)
/// and window title, its behaviours, its UI hit testers, what it makes of the options that
/// concern it (the selection, the autopilot, invincibility), and whether it has a pause of
/// its own (then Escape is the game's key, not the window's pause).
struct GameEntry {
    std::string name;
    std::string title;
    std::function<void(rt::Registry&)> registerBehaviours;
    std::function<void(const Options&, rt::Services&)> applyOptions;
    std::function<void(rt::HitTesterKinds&)> registerHitTesters;
    bool pausesItself = false;
};

/// Runs a session in a window until it ends; returns the exit code. The desktop's is
/// RunDesktop, which alone needs SDL.
using WindowLoop = std::function<int(Session&, const Options&, const GameEntry&)>;

/// Runs the application for a parsed command line, in `windowLoop` unless --headless;
/// returns the exit code (0 done, 1 bad data or input file or an output that cannot be
/// written, 2 bad command line).
int Run(const Options& options, const GameEntry& game, const WindowLoop& windowLoop);

/// Runs `part` of a run; when bad data or a bad input file stops it, reports every problem
/// on stderr and returns 1, and so for whatever else escapes it (out of memory, a library's
/// refusal): one line saying it happened while `doing`.
int ReportingFailures(const std::function<int()>& part,
                      const std::string& doing = "running the game");

/// Parses `args` (without the program name) and hands the options to `run`; a bad command
/// line is reported on stderr and returns 2. Where every main() begins.
int WithCommandLine(const std::vector<std::string>& args, const GameEntry& game,
                    const std::function<int(const Options&)>& run);

/// Parses `args` (without the program name) and runs; the whole of main().
int RunMain(const std::vector<std::string>& args, const GameEntry& game,
            const WindowLoop& windowLoop);

}  // namespace app
