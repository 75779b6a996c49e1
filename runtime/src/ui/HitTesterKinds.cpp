/*
 * Keeps a factory for each named kind of pointer hit tester and builds testers on request, the
 * standard kind being there from construction.
 */
#include "runtime/ui/HitTesterKinds.h"

#include <stdexcept>

namespace rt {

namespace {
constexpr std::string_view StandardKind = "PointerHitTester";
}

HitTesterKinds::HitTesterKinds() {
    Add<PointerHitTester>(std::string(StandardKind));
}

std::unique_ptr<PointerHitTester> HitTesterKinds::Create(std::string_view name) const {
    const auto found = _factories.find(name.empty() ? StandardKind : name);
    return found != _factories.end() ? found->second() : nullptr;
}

void HitTesterKinds::Insert(std::string name, Factory factory) {
    // The name is copied, not moved, because the error message still needs it.
    if (!_factories.emplace(name, std::move(factory)).second) {
        throw std::logic_error("hit tester kind registered twice: " + name);
    }
}

}  // namespace rt
