/*
 * Formats a problem as file:line:column: path: message, omitting the position when line is not
 * positive and the path when empty.
 */
#include "runtime/data/DataProblem.h"

namespace rt {

std::string DataProblem::ToString() const {
    std::string text = file;
    if (line > 0) text += ":" + std::to_string(line) + ":" + std::to_string(column);
    text += ": ";
    if (!path.empty()) text += path + ": ";
    return text + message;
}

}  // namespace rt
