/*
 * Keeps behaviour classes findable both by name and by C++ type, and builds behaviours from them.
 * Insert files each class under both keys: the name map owns it and the type map only borrows its
 * pointer. The lookups return null for an unknown key, while CreateByType throws.
 */
#include "runtime/reflect/Registry.h"

namespace rt {

const NamedMethod* BehaviourClass::FindMethod(std::string_view methodName) const {
    for (const NamedMethod& method : methods) {
        if (method.name == methodName) return &method;
    }
    return nullptr;
}

BehaviourClass& Registry::Insert(std::unique_ptr<BehaviourClass> c) {
    // Both keys are checked before either map changes, so a refused class leaves the registry as
    // it was.
    if (_byName.count(c->name) != 0 || _byType.count(c->type) != 0) {
        throw std::logic_error("behaviour registered twice: " + c->name);
    }
    BehaviourClass& inserted = *c;
    // The type map must take its pointer first, since the next line moves the class out of c.
    _byType.emplace(c->type, c.get());
    _byName.emplace(c->name, std::move(c));
    return inserted;
}

const BehaviourClass* Registry::Find(std::string_view name) const {
    const auto it = _byName.find(name);
    return it == _byName.end() ? nullptr : it->second.get();
}

const BehaviourClass* Registry::Find(std::type_index type) const {
    const auto it = _byType.find(type);
    return it == _byType.end() ? nullptr : it->second;
}

const AssetClass* Registry::FindAsset(std::string_view name) const {
    const auto it = _assets.find(name);
    return it == _assets.end() ? nullptr : &it->second;
}

const ComponentClass* Registry::FindComponent(std::string_view name) const {
    const auto it = _components.find(name);
    return it == _components.end() ? nullptr : &it->second;
}

std::unique_ptr<GameBehaviour> Registry::CreateByType(std::type_index type) const {
    const BehaviourClass* c = Find(type);
    if (c == nullptr)
        throw std::logic_error(std::string("behaviour not registered: ") + type.name());
    std::unique_ptr<GameBehaviour> behaviour = c->create();
    behaviour->SetClass(*c);
    return behaviour;
}

}  // namespace rt
