/*
 * Writes notes, warnings and errors to stderr behind a settable name, and makes text printable.
 */
#include "runtime/core/Log.h"

#include <cstdio>
#include <string>

namespace rt {
namespace {

// A local static is built at first use, so logging works even during other statics' construction.
std::string& Name() {
    static std::string name = "runtime";
    return name;
}

void Write(const char* kind, std::string_view message) {
    std::fprintf(stderr, "%s: %s%.*s\n", Name().c_str(), kind, static_cast<int>(message.size()),
                 message.data());
}

}  // namespace

void SetLogName(std::string_view name) {
    Name() = name;
}

void LogNote(std::string_view message) {
    Write("", message);
}

void LogWarning(std::string_view message) {
    Write("warning: ", message);
}

void LogError(std::string_view message) {
    Write("error: ", message);
}

std::string Quoted(std::string_view text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            // Room for a backslash, x, two digits and the ending zero; a newline becomes \x0a and
            // a quote \x22.
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            shown += escaped;
        }
    }
    return shown + "\"";
}

}  // namespace rt
