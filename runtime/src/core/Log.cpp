#include "runtime/core/Log.h"

#include <cstdio>

namespace rt {

void LogWarning(std::string_view message) {
    std::fprintf(stderr, "stratoblast: warning: %.*s\n", static_cast<int>(message.size()),
                 message.data());
}

void LogError(std::string_view message) {
    std::fprintf(stderr, "stratoblast: error: %.*s\n", static_cast<int>(message.size()),
                 message.data());
}

}  // namespace rt
