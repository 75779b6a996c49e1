#include "runtime/core/JsonNumber.h"

#include <cmath>
#include <cstdlib>

#include "runtime/core/DecimalText.h"

namespace rt {

double JsonNumber(float value) {
    if (!std::isfinite(value)) return 0.0;
    return std::strtod(ShortestDecimal(value).c_str(), nullptr);
}

}  // namespace rt
