#pragma once

// The registry knows every behaviour class and data asset type by the name data uses.
// Each game folder registers its classes in one explicit function; a name registered twice
// is a programming fault and throws. A behaviour class brings its factory, its copy (for
// clones), whether it listens for contacts, the named operations that buttons and
// animations call, and its own checks of the data it is loaded from; an asset type may
// require every field and check itself too.

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "runtime/reflect/DataAsset.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/GameBehaviour.h"

namespace rt {

class Scene;

/// A public operation callable by name, with no argument, an int or a text.
struct NamedMethod {
    enum class Argument { None, Int, Text };

    std::string name;
    Argument argument = Argument::None;
    std::function<void(GameBehaviour&, int, const std::string&)> call;
};

/// A class's own check of a scene it sits in, run by the loader before any Init: each
/// message is a data problem of that scene (a controller that needs a named object).
using SceneCheck = std::function<std::vector<std::string>(const GameBehaviour&, const Scene&)>;

/// A class's own check of the object it sits on and that object's children, run by the
/// loader once fields are read, wherever the behaviour is loaded (a scene, a template, a
/// placed copy of a template): each message is a data problem of the file that describes
/// it (an enemy that needs a gun on a child).
using ObjectCheck = std::function<std::vector<std::string>(const GameBehaviour&)>;

/// An asset type's own check of one asset, run by the loader once the asset's fields are
/// read and its references resolved (a reference that named nothing reads empty).
using AssetCheck = std::function<std::vector<std::string>(const DataAsset&)>;

struct BehaviourClass {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<GameBehaviour>()> create;
    std::function<std::unique_ptr<GameBehaviour>(const GameBehaviour&)> copy;
    bool listensForContacts = false;
    std::vector<NamedMethod> methods;
    SceneCheck checkScene;
    ObjectCheck checkObject;

    const NamedMethod* FindMethod(std::string_view methodName) const;
};

struct AssetClass {
    std::string name;
    std::function<std::unique_ptr<DataAsset>()> create;
    /// Whether an asset must give every field of its type, rather than keep defaults.
    bool requireAllFields = false;
    AssetCheck check;
};

struct ComponentClass {
    std::string name;
    std::function<std::unique_ptr<Component>()> create;
};

class Registry {
public:
    template <class T>
    class ClassBuilder {
    public:
        explicit ClassBuilder(BehaviourClass& c) : _class(c) {}

        ClassBuilder& Method(std::string name, void (T::*method)()) {
            _class.methods.push_back({std::move(name), NamedMethod::Argument::None,
                                      [method](GameBehaviour& b, int, const std::string&) {
                                          (static_cast<T&>(b).*method)();
                                      }});
            return *this;
        }
        ClassBuilder& Method(std::string name, void (T::*method)(int)) {
            _class.methods.push_back({std::move(name), NamedMethod::Argument::Int,
                                      [method](GameBehaviour& b, int arg, const std::string&) {
                                          (static_cast<T&>(b).*method)(arg);
                                      }});
            return *this;
        }
        ClassBuilder& Method(std::string name, void (T::*method)(const std::string&)) {
            _class.methods.push_back({std::move(name), NamedMethod::Argument::Text,
                                      [method](GameBehaviour& b, int, const std::string& arg) {
                                          (static_cast<T&>(b).*method)(arg);
                                      }});
            return *this;
        }

        /// Sets the check the loader runs on every scene holding this class.
        ClassBuilder& CheckScene(
            std::function<std::vector<std::string>(const T&, const Scene&)> check) {
            _class.checkScene = [check = std::move(check)](const GameBehaviour& b,
                                                           const Scene& scene) {
                return check(static_cast<const T&>(b), scene);
            };
            return *this;
        }

        /// Sets the check the loader runs on every behaviour of this class it builds.
        ClassBuilder& CheckObject(std::function<std::vector<std::string>(const T&)> check) {
            _class.checkObject = [check = std::move(check)](const GameBehaviour& b) {
                return check(static_cast<const T&>(b));
            };
            return *this;
        }

    private:
        BehaviourClass& _class;
    };

    template <class T>
    class AssetBuilder {
    public:
        explicit AssetBuilder(AssetClass& c) : _class(c) {}

        /// Makes the loader refuse an asset that leaves out any field of T.
        AssetBuilder& RequireAllFields() {
            _class.requireAllFields = true;
            return *this;
        }

        /// Sets the check the loader runs on every asset of this type.
        AssetBuilder& Check(std::function<std::vector<std::string>(const T&)> check) {
            _class.check = [check = std::move(check)](const DataAsset& asset) {
                return check(static_cast<const T&>(asset));
            };
            return *this;
        }

    private:
        AssetClass& _class;
    };

    /// Registers behaviour class T under `name`.
    template <class T>
    ClassBuilder<T> Add(std::string name) {
        static_assert(std::is_base_of_v<GameBehaviour, T>);
        auto c = std::make_unique<BehaviourClass>();
        c->name = name;
        c->type = typeid(T);
        c->create = [] { return std::make_unique<T>(); };
        c->copy = [](const GameBehaviour& b) {
            return std::make_unique<T>(static_cast<const T&>(b));
        };
        // A class listens when it, or a base below GameBehaviour, overrides OnContact.
        c->listensForContacts =
            !std::is_same_v<decltype(&T::OnContact), void (GameBehaviour::*)(SceneObject&)>;
        return ClassBuilder<T>(Insert(std::move(c)));
    }

    /// Registers data asset type T under `name`.
    template <class T>
    AssetBuilder<T> AddAsset(std::string name) {
        static_assert(std::is_base_of_v<DataAsset, T>);
        AssetClass type;
        type.name = name;
        type.create = [] { return std::make_unique<T>(); };
        const auto [entry, added] = _assets.emplace(name, std::move(type));
        if (!added) throw std::logic_error("asset type registered twice: " + name);
        return AssetBuilder<T>(entry->second);
    }

    /// Registers component kind T (an audio source, a UI part) under `name`.
    template <class T>
    void AddComponent(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        if (!_components.emplace(name, ComponentClass{name, [] { return std::make_unique<T>(); }})
                 .second) {
            throw std::logic_error("component kind registered twice: " + name);
        }
    }

    const BehaviourClass* Find(std::string_view name) const;
    const BehaviourClass* Find(std::type_index type) const;
    const AssetClass* FindAsset(std::string_view name) const;
    const ComponentClass* FindComponent(std::string_view name) const;

    /// Creates a registered behaviour of type T; throws when T is not registered.
    template <class T>
    std::unique_ptr<T> Create() const {
        return std::unique_ptr<T>(static_cast<T*>(CreateByType(typeid(T)).release()));
    }

private:
    BehaviourClass& Insert(std::unique_ptr<BehaviourClass> c);
    std::unique_ptr<GameBehaviour> CreateByType(std::type_index type) const;

    std::map<std::string, std::unique_ptr<BehaviourClass>, std::less<>> _byName;
    std::map<std::type_index, const BehaviourClass*> _byType;
    std::map<std::string, AssetClass, std::less<>> _assets;
    std::map<std::string, ComponentClass, std::less<>> _components;
};

}  // namespace rt
