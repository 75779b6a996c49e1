#pragma once

// Runs the game with a state dump and reads the dump back, for the long runs of the storms
// and the soak, which look at a run twice: once cheaply at every frame (the events, the
// clock and the scene), once in full at the few frames that matter.

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "GameProcess.h"

namespace scenario {

struct DumpedRun {
    ProcessResult process;
    std::vector<nlohmann::json> lines;
};

/// Runs the game's binary with `args` and a dump into a temporary file chosen by `dumpArgs`
/// (for example {"--dump-frames", "4,9"}), and reads the dump when the run ended well;
/// without `objects` the lines keep all but their objects, which a long run could not hold.
DumpedRun RunDumped(const std::vector<std::string>& args, const std::vector<std::string>& dumpArgs,
                    bool objects = true);

/// The first line of a sanitizer's report in a process's error output; empty when there is
/// none.
std::string SanitizerReport(const std::string& err);

/// The fields of the dumped object `name`'s behaviour `behaviour`; null when the line has
/// no such object.
const nlohmann::json* BehaviourFields(const nlohmann::json& line, const std::string& name,
                                      const std::string& behaviour);

/// Frames joined with commas, as --dump-frames takes them.
std::string FrameList(const std::vector<long long>& frames);

}  // namespace scenario
