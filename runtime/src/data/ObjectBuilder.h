#pragma once

// Builds the objects of one scene or template file, in two passes. `Build` creates every
// object (names, tags, transforms, sprites, shapes, components, behaviours, children) and
// places a copy of each template instance; `ReadFields` then reads every behaviour's and
// component's fields and every instance's overrides. Because nothing is read before
// everything exists, a reference may name an object that comes later in the file.
// `CheckObjects` then runs each behaviour class's own object check. A copy of a template
// reports, at its instance, only what the template's own behaviour does not already report
// in the template's file, so a template's fault is told once, where it can be mended.
//
// Object paths in the file are names joined by "/" from the top level of the same
// document (a template's only top-level object is its root), so a template's paths mean
// the same in the template store as in every copy of it.

#include <functional>
#include <nlohmann/json.hpp>
#include <unordered_map>
#include <vector>

#include "data/JsonFieldReader.h"
#include "data/ReferenceResolver.h"
#include "runtime/data/ProblemLog.h"
#include "runtime/reflect/Registry.h"
#include "runtime/scene/Scene.h"

namespace rt {

/// Builds one scene or template file into a scene (a live scene, or the template store) in
/// the two passes above, gathering every problem of the file on the way.
class ObjectBuilder final : private ReferenceResolver {
public:
    /// How many objects one file may expand to, its instances' copies counted in (the
    /// game's largest expands to 133). Templates placing templates multiply, so a few small
    /// files could otherwise ask for billions.
    static constexpr std::size_t MaxObjects = 10000;

    /// Builds into `scene`; `names` resolves everything that is not an object of this
    /// document. Problems go to `problems`, located in the document's file.
    ObjectBuilder(Scene& scene, const Registry& registry, ReferenceResolver& names,
                  ProblemLog& problems);

    /// First pass: the object `description`, found at `at`, under `parent` (top level when null).
    /// Returns null when nothing could be made of it. `description` must outlive `ReadFields`.
    SceneObject* Build(const nlohmann::json& description, const JsonPointer& at,
                       SceneObject* parent = nullptr);
    /// Second pass: every field and override of what `Build` made.
    void ReadFields();
    /// Third pass: every object check of the behaviours built, once their fields are read.
    void CheckObjects();
    /// Every behaviour built, in file order (the order they run Init in).
    const std::vector<GameBehaviour*>& Behaviours() const { return _behaviours; }

private:
    /// Where a behaviour was described: its own entry, or the template instance that
    /// placed a copy of `original`.
    struct Origin {
        JsonPointer at;
        const GameBehaviour* original = nullptr;
    };

    SceneObject* Create(const nlohmann::json& description, const JsonPointer& at,
                        SceneObject* parent);
    SceneObject* Place(const nlohmann::json& description, const JsonPointer& at,
                       SceneObject* parent);
    /// The keys an instance may override as well: tag, active, pos, rot, scale.
    void ReadPlacement(const nlohmann::json& description, const JsonPointer& at,
                       SceneObject& object);
    void ReadName(const nlohmann::json& description, const JsonPointer& at, SceneObject& object);
    void AddSprite(const nlohmann::json& description, const JsonPointer& at, SceneObject& object);
    void AddShape(const nlohmann::json& description, const JsonPointer& at, SceneObject& object);
    void AddComponents(const nlohmann::json& list, const JsonPointer& at, SceneObject& object);
    void AddBehaviours(const nlohmann::json& list, const JsonPointer& at, SceneObject& object);
    /// Records that the behaviours of `copy` were placed at `at` as copies of `source`'s.
    void AddCopyOrigins(const SceneObject& source, const SceneObject& copy, const JsonPointer& at);
    void ApplyOverrides(const nlohmann::json& overrides, const JsonPointer& at, SceneObject& root);
    /// Reads `key` of `object` into `target` when it is there.
    template <class T>
    void ReadKey(const nlohmann::json& object, const JsonPointer& at, const char* key, T& target);
    /// Queues the reading of `entry`'s "fields", if it has any, into `target` for the
    /// second pass.
    template <class T>
    void DeferFields(const nlohmann::json& entry, const JsonPointer& entryAt, T& target);
    /// Checks that `value` is an array, reporting it when it is not.
    bool ExpectArray(const nlohmann::json& value, const JsonPointer& at);

    /// The first top-level object of this document named `name`.
    SceneObject* Root(std::string_view name) const;

    SceneObject* FindObject(std::string_view path, ProblemLog& problems,
                            const JsonPointer& at) override;
    const SceneObject* FindTemplate(const std::string& name, ProblemLog& problems,
                                    const JsonPointer& at) override;
    const DataAsset* FindAsset(const std::string& name, const AssetRefBase& ref,
                               ProblemLog& problems, const JsonPointer& at) override;
    int FindSprite(const std::string& name, ProblemLog& problems, const JsonPointer& at) override;
    std::shared_ptr<const AudioClip> FindClip(const std::string& name, ProblemLog& problems,
                                              const JsonPointer& at) override;

    Scene& _scene;
    const Registry& _registry;
    ReferenceResolver& _names;
    ProblemLog& _problems;
    JsonFieldReader _reader;
    /// Counts `count` more objects; false once that passes MaxObjects, which is then
    /// reported once, at `at`.
    bool MakeRoom(std::size_t count, const JsonPointer& at);

    std::size_t _objects = 0;
    std::vector<SceneObject*> _roots;
    std::vector<GameBehaviour*> _behaviours;
    std::unordered_map<const GameBehaviour*, Origin> _origins;
    std::vector<std::function<void()>> _fieldReads;  // the second pass, in file order
};

}  // namespace rt
