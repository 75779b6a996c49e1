/*
 * Collects data problems in a list the caller owns, stamping each new one with this log's file
 * name.
 */
#include "runtime/data/ProblemLog.h"

#include "runtime/reflect/Registry.h"
#include "runtime/scene/SceneObject.h"

namespace rt {

// Only the list's address is kept, so the list must outlive the log.
ProblemLog::ProblemLog(std::vector<DataProblem>& problems, std::string file)
    : _problems(&problems), _file(std::move(file)) {}

void ProblemLog::Add(const JsonPointer& at, std::string message) {
    _problems->push_back({_file, at.ToString(), 0, 0, std::move(message)});
}

void ProblemLog::AddAt(int line, int column, std::string message) {
    _problems->push_back({_file, "", line, column, std::move(message)});
}

void ProblemLog::AddFrom(const JsonPointer& at, const GameBehaviour& behaviour,
                         const std::vector<std::string>& messages) {
    for (const std::string& message : messages) {
        Add(at, behaviour.Class().name + " on \"" + behaviour.Object().Path() + "\": " + message);
    }
}

// Copied unchanged: each entry keeps the file and position it came with, not this log's file.
void ProblemLog::AddAll(const std::vector<DataProblem>& problems) {
    _problems->insert(_problems->end(), problems.begin(), problems.end());
}

}  // namespace rt
