#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/data/ProblemLog.h"

namespace rt {

class AssetRefBase;
class AudioClip;
class DataAsset;
class SceneObject;

/// What the names in a data file resolve against while it loads: the objects of the
/// document being read, and the loader's templates, data assets, sprites and clips. Each
/// lookup reports its own fault to `problems` at `at` and returns nothing when the name
/// does not resolve (a template or asset that is itself faulty reports in its own file).
class ReferenceResolver {
public:
    /// The object at a path of names from the top level of the document.
    virtual SceneObject* FindObject(std::string_view path, ProblemLog& problems,
                                    const JsonPointer& at) = 0;
    /// A template a field refers to or an instance places, loaded whole: one that leads
    /// back to itself, by placing a copy of itself or by naming itself as what it clones,
    /// directly or through others, is a cycle.
    virtual const SceneObject* FindTemplate(const std::string& name, ProblemLog& problems,
                                            const JsonPointer& at) = 0;
    /// A data asset of a type `ref` takes.
    virtual const DataAsset* FindAsset(const std::string& name, const AssetRefBase& ref,
                                       ProblemLog& problems, const JsonPointer& at) = 0;
    /// The atlas region of a sprite, or -1.
    virtual int FindSprite(const std::string& name, ProblemLog& problems,
                           const JsonPointer& at) = 0;
    virtual std::shared_ptr<const AudioClip> FindClip(const std::string& name, ProblemLog& problems,
                                                      const JsonPointer& at) = 0;

protected:
    ~ReferenceResolver() = default;
};

}  // namespace rt
