#pragma once

#include <functional>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace rt {
class HitTesterKinds;
class Registry;
}  // namespace rt

namespace app {

/// What a game brings to the application: its behaviours, its UI hit testers, and what it
/// makes of the options that concern it (the selection, the autopilot, invincibility).
struct GameEntry {
    std::function<void(rt::Registry&)> registerBehaviours;
    std::function<void(const Options&)> applyOptions;
    std::function<void(rt::HitTesterKinds&)> registerHitTesters;
};

/// Runs `part` of a run; when bad data or a bad input file stops it, reports every problem
/// on stderr and returns 1.
int ReportingFailures(const std::function<int()>& part);

/// Runs the application for a parsed command line; returns the exit code (0 done, 1 bad data
/// or input file, 2 bad command line).
int Run(const Options& options, const GameEntry& game);

/// Parses `args` (without the program name) and runs; the whole of main().
int RunMain(const std::vector<std::string>& args, const GameEntry& game);

}  // namespace app
