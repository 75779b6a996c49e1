#include "runtime/core/JsonNumber.h"

#include <cmath>
#include <cstdlib>

#include "runtime/core/DecimalText.h"

namespace rt {

double JsonNumber(float value) {
    // Not finite stays so: JSON has no such number, and a writer shows it as null.
    if (!std::isfinite(value)) return value;
    return std::strtod(ShortestDecimal(value).c_str(), nullptr);
}

}  // namespace rt
