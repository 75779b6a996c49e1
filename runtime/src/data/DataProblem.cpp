#include "runtime/data/DataProblem.h"

namespace rt {

std::string DataProblem::ToString() const {
    std::string text = file;
    // Appended piece by piece: GCC's -Wrestrict misreads a string built by prepending to a
    // temporary.
    if (line > 0) {
        text += ':';
        text += std::to_string(line);
        text += ':';
        text += std::to_string(column);
    }
    text += ": ";
    if (!path.empty()) {
        text += path;
        text += ": ";
    }
    text += message;
    return text;
}

}  // namespace rt
