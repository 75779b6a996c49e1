/*
 * Joins data problems, one per line, into an exception's message.
 */
#include "runtime/data/DataError.h"

#include <string>

namespace rt {
namespace {

std::string Describe(const std::vector<DataProblem>& problems) {
    std::string text;
    for (const DataProblem& problem : problems) {
        if (!text.empty()) text += '\n';
        text += problem.ToString();
    }
    return text;
}

}  // namespace

// The base is initialised first, so Describe reads the list before it is moved.
DataError::DataError(std::vector<DataProblem> problems_)
    : std::runtime_error(Describe(problems_)), problems(std::move(problems_)) {}

}  // namespace rt
