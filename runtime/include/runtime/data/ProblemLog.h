#pragma once

#include <string>
#include <vector>

#include "runtime/data/DataProblem.h"
#include "runtime/data/JsonPointer.h"

namespace rt {

class GameBehaviour;

/// Where the loader's passes report faults while they read one file. Every log of one load
/// adds to the same list, so a load that touches several files (a scene, the templates it
/// places, the assets they name) gathers all its problems in one place.
class ProblemLog final {
public:
    ProblemLog(std::vector<DataProblem>& problems, std::string file);

    const std::string& File() const { return _file; }
    /// A log for another file, adding to the same list.
    ProblemLog ForFile(std::string file) const { return ProblemLog(*_problems, std::move(file)); }

    void Add(const JsonPointer& at, std::string message);
    /// A fault in the text itself, where there is no JSON to point into yet.
    void AddAt(int line, int column, std::string message);
    /// What a behaviour class's own check says of `behaviour`, each message as
    /// `<Class> on "<object path>": <message>`.
    void AddFrom(const JsonPointer& at, const GameBehaviour& behaviour,
                 const std::vector<std::string>& messages);
    /// Problems found earlier, in whichever files they were.
    void AddAll(const std::vector<DataProblem>& problems);

private:
    std::vector<DataProblem>* _problems;
    std::string _file;
};

}  // namespace rt
