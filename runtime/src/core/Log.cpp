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

std::string Quoted(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown + "\"";
}

}  // namespace rt
