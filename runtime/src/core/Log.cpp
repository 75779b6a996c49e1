#include "runtime/core/Log.h"

#include <cstdio>
#include <string>

namespace rt {
namespace {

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

}  // namespace rt
