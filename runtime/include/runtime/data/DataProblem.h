#pragma once

#include <string>

namespace rt {

/// One fault found in the game's data: the file, where in it (a JSON Pointer such as
/// "/objects/3/behaviours/0/fields/_speed", or a line and column for a syntax error), and
/// what is wrong, in words an author can act on.
struct DataProblem {
    std::string file;
    std::string path;
    int line = 0;
    int column = 0;
    std::string message;

    /// "file: path: message", or "file:line:column: message" for a fault in the text.
    std::string ToString() const;

    bool operator==(const DataProblem&) const = default;
};

}  // namespace rt
