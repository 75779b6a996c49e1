#pragma once

#include <stdlib.h>

#include <optional>
#include <string>

namespace rt {

/// Sets (or, given nothing, clears) an environment variable for one test and puts the old
/// value back afterwards: SDL reads its drivers from the environment.
class ScopedEnvironment final {
public:
    ScopedEnvironment(const char* name, std::optional<std::string> value) : _name(name) {
        if (const char* old = getenv(name)) _old = old;
        Set(value);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment() { Set(_old); }

private:
    void Set(const std::optional<std::string>& value) {
        if (value) {
            setenv(_name.c_str(), value->c_str(), 1);
        } else {
            unsetenv(_name.c_str());
        }
    }

    std::string _name;
    std::optional<std::string> _old;
};

}  // namespace rt
