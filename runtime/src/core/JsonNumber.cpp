#include "runtime/core/JsonNumber.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace rt {

double JsonNumber(float value) {
    // Not finite stays so: JSON has no such number, and a writer shows it as null.
    if (!std::isfinite(value)) return value;
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text - 1, value);
    *result.ptr = '\0';
    return std::strtod(text, nullptr);
}

}  // namespace rt
