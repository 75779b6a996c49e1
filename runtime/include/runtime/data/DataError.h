#pragma once

#include <stdexcept>
#include <vector>

#include "runtime/data/DataProblem.h"

namespace rt {

/// Thrown when data cannot be loaded: every problem found in the one pass, in the order
/// found. `what()` lists them one a line.
class DataError final : public std::runtime_error {
public:
    explicit DataError(std::vector<DataProblem> problems);

    std::vector<DataProblem> problems;
};

}  // namespace rt
