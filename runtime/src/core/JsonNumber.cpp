#include "runtime/core/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt {

double JsonNumber(float value) {
    if (!std::isfinite(value)) return 0.0;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace rt
