#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "runtime/ui/PointerHitTester.h"

namespace rt {

/// The kinds of hit tester a canvas may name in data, by name. The standard tester is
/// known as "PointerHitTester" and serves a canvas that names none; the game adds its own
/// kinds. A name added twice is a programming fault and throws.
class HitTesterKinds final {
public:
    HitTesterKinds();

    template <class T>
    void Add(std::string name) {
        static_assert(std::is_base_of_v<PointerHitTester, T>);
        Insert(std::move(name), [] { return std::make_unique<T>(); });
    }

    /// A new tester of kind `name` (empty: the standard one), or null for an unknown kind.
    std::unique_ptr<PointerHitTester> Create(std::string_view name) const;

private:
    using Factory = std::function<std::unique_ptr<PointerHitTester>()>;

    void Insert(std::string name, Factory factory);

    std::map<std::string, Factory, std::less<>> _factories;
};

}  // namespace rt
