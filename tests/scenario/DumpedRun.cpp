/*
 * Runs the game with its dump sent to a temporary file, parses that file into memory and offers
 * helpers for picking values out of a run's output. The folder is deleted when RunDumped returns,
 * so callers work from the parsed lines.
 */
#include "DumpedRun.h"

#include <fstream>
#include <sstream>

namespace scenario {

DumpedRun RunDumped(const std::vector<std::string>& args, const std::vector<std::string>& dumpArgs,
                    bool objects) {
    TempFolder folder;
    const std::string dump = (folder.Path() / "dump.jsonl").string();
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--dump", dump});
    all.insert(all.end(), dumpArgs.begin(), dumpArgs.end());
    DumpedRun run{RunProcess(STRATOBLAST_BINARY, all), {}};
    // A failed run comes back with no lines, so check exitCode before indexing them.
    if (run.process.exitCode != 0) return run;
    std::ifstream file(dump);
    for (std::string line; std::getline(file, line);) {
        run.lines.push_back(nlohmann::json::parse(line));
        // Erasing straight after parsing keeps at most one frame's objects in memory.
        if (!objects) run.lines.back().erase("objects");
    }
    return run;
}

std::string SanitizerReport(const std::string& err) {
    // The address and leak checkers open their reports with "==<pid>==ERROR: <name>", the
    // undefined behaviour checker with "<file>:<line>:<column>: runtime error:".
    for (const char* mark : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"}) {
        const std::size_t at = err.find(mark);
        if (at == std::string::npos) continue;
        const std::size_t begin = err.rfind('\n', at);
        // Without an earlier newline the report starts at 0; without a later one, substr runs to
        // the end.
        const std::size_t from = begin == std::string::npos ? 0 : begin + 1;
        return err.substr(from, err.find('\n', at) - from);
    }
    return {};
}

const nlohmann::json* BehaviourFields(const nlohmann::json& line, const std::string& name,
                                      const std::string& behaviour) {
    for (const nlohmann::json& object : line["objects"]) {
        if (object["name"] == name && object["fields"].contains(behaviour)) {
            // Points into `line`, so it is valid only while that value lives unchanged.
            return &object["fields"][behaviour];
        }
    }
    return nullptr;
}

std::string FrameList(const std::vector<long long>& frames) {
    std::ostringstream list;
    for (std::size_t i = 0; i < frames.size(); ++i) list << (i ? "," : "") << frames[i];
    return list.str();
}

}  // namespace scenario
