#pragma once

// The game's content is JSON under one data folder. The loader turns it into scene
// objects, templates and data assets, and checks all of it.
//
//   project.json          {"firstScene": "TitleScene", "assetsFolder": "../assets",
//                          "startupAssets": ["ApplicationInitializer"]}
//                         Only firstScene is required; assetsFolder (default "../assets",
//                         relative to the data folder) holds atlas.json and sounds/.
//   scenes/<Name>.json    {"objects": [ObjectEntry, ...]}
//   templates/<Name>.json {"object": ObjectEntry}
//   assets/<Name>.json    {"type": "EnemyData", "fields": {...}}
//   <assets>/atlas.json   {"image": "atlas.png", "regions": {"ship": {"x", "y", "w", "h"}},
//                          "pixelsPerUnit": 32}   (optional: image pixels per world unit)
//
// A scene's, template's and asset's name is its file name without ".json".
//
// ObjectEntry: {"name": "Player" (required), "tag": "Player", "active": true,
//   "pos": [x, y] | [x, y, z], "rot": degrees, "scale": [sx, sy] | [sx, sy, sz],
//   "sprite": {"image": region, "color": [r, g, b] | [r, g, b, a], "flipX", "flipY",
//              "layer", "order", "enabled"},
//   "shape": {"circle": radius | "box": [w, h], "offset": [x, y], "enabled"},
//   "components": [{"kind": "Button", "fields": {...}}],
//   "behaviours": [{"type": "PlayerController", "enabled": true, "fields": {...}}],
//   "children": [ObjectEntry, ...]}
// Every key but "name" is optional and takes the engine's default (tag "Untagged").
// A template instance {"template": "Turret1", "name", "tag", "active", "pos", "rot",
// "scale", "overrides": {"BehaviourType": {field: value}}} places a copy of the template
// (keeping its root's name unless renamed); each override applies to the first behaviour
// of that type on the copy's root. A template that leads back to itself, directly or
// through other templates and assets, is a cycle: placed inside itself its tree would hold
// itself, and named by one of its fields (an enemy whose gun fires the enemy) it would
// clone itself at run time without end.
//
// Field values follow the field's C++ type: bool → true/false; int → an integer; float →
// any number that fits a float; text → a string; Vec2 → [x, y]; Vec3 → [x, y] or [x, y, z]; Color →
// [r, g, b] or [r, g, b, a] from 0 to 1; enum → a member's name; object reference → a
// path of names joined by "/" from the top level of the same file (in a template, the
// first name is its root's) or null; behaviour reference → the path of an object holding
// a behaviour of the field's type, or null; template, data asset (of the field's type),
// sprite and clip references → a name or null; std::vector → an array; a struct with
// VisitFields → an object. Fields missing from the data keep the class's default, but for
// the rules a class lists a field with (rt::FieldRule): a required reference must be given
// and name something, a number must lie in its range.
//
// What one file can make the loader do is bounded: arrays and objects nest at most 64 deep
// (MaxJsonNesting), templates and assets name or place one another at most 16 deep
// (MaxLoadDepth), and a scene or template expands to at most MaxObjects objects.
//
// Loading a scene builds every object and instance first, then reads fields and resolves
// references (so references may point forward), then, only when nothing was wrong, runs
// Init on every behaviour in file order. Any fault stops the load with every problem found
// in the one pass (file, JSON Pointer, and line and column for a syntax error): a missing
// or unreadable file, a syntax error, a wrong type, an unknown key, field, behaviour,
// component kind or asset type, a name that resolves to nothing, a cycle, an enum name not
// in the enum, a field an asset type or a field rule requires, a number out of its range or
// its type's, any bound above passed, and what a class's check of its object or an
// asset type's own check reports (at the behaviour's entry or the instance placing a copy of
// it; at an asset's /fields). Templates and data assets load on first use and are kept for
// the life of the loader; a load that fails keeps nothing it loaded first, so a later load
// reports the same problems again instead of seeing half-built data.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ProjectSettings.h"
#include "data/ReferenceResolver.h"
#include "runtime/data/DataError.h"
#include "runtime/data/DataProblem.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/SpriteAtlas.h"
#include "runtime/scene/Scene.h"

namespace rt {

class AudioClip;

/// Loads the game's scenes, templates and data assets from its data folder, and checks
/// every data file at once for the `--check-data` run.
class DataLoader final : private ReferenceResolver {
public:
    /// Gives the decoded clip of a name; throws std::runtime_error saying why it cannot.
    using ClipResolver = std::function<std::shared_ptr<const AudioClip>(const std::string& name)>;

    /// `services` is what the scenes it builds run with (its registry becomes `registry`
    /// when empty, and must be `registry` otherwise).
    DataLoader(const Registry& registry, Services& services, std::filesystem::path dataFolder,
               ClipResolver clips);
    DataLoader(const DataLoader&) = delete;
    DataLoader& operator=(const DataLoader&) = delete;
    ~DataLoader();

    const std::filesystem::path& DataFolder() const { return _dataFolder; }

    /// project.json; throws DataError when it is faulty or names what does not exist.
    const ProjectSettings& Project();
    /// The assets folder's atlas; empty when there is no atlas.json. Throws DataError when
    /// atlas.json is faulty or project.json cannot be read to say where it is.
    const SpriteAtlas& Atlas();
    /// Replaces whatever `scene` holds with the scene file `name`, then runs Init on its
    /// behaviours in file order. Throws DataError, leaving the scene empty.
    void LoadScene(Scene& scene, const std::string& name);
    /// The root of template `name` in the template store, which lives as long as the loader.
    /// Throws DataError.
    const SceneObject& Template(const std::string& name);
    /// Data asset `name`; loaded once, then shared and never changed. Throws DataError.
    const DataAsset& Asset(const std::string& name);
    /// Every problem of project.json, the atlas, and every scene, template and asset file,
    /// each reported once. Scenes are built only to be checked: no behaviour runs Init.
    std::vector<DataProblem> CheckAll();

private:
    struct TemplateEntry {
        SceneObject* root = nullptr;
        bool loading = true;
    };
    struct AssetEntry {
        std::unique_ptr<DataAsset> asset;
        std::string type;
    };
    /// A template or asset whose loading led to the next one's.
    struct Loading {
        std::string name;
        bool isTemplate;
    };

    /// How long a chain of templates and assets naming or placing one another may be while
    /// they load: each link loads within the one before, and the game's longest is 4.
    static constexpr std::size_t MaxLoadDepth = 16;

    /// Runs one public load with a fresh problem list; when it reports any problem,
    /// forgets what it loaded first and throws DataError.
    template <class Load>
    void Transact(Load&& load);
    void ForgetNew();

    std::filesystem::path FileOf(const char* folder, const std::string& name) const;
    /// Whether `name` names a file of `folder`; when it does not, says so at `at`, or at
    /// the top of the file itself when `at` is null (a name asked for by code).
    bool Exists(const char* what, const char* folder, const std::string& name, ProblemLog& problems,
                const JsonPointer* at) const;

    /// The root of a template, loading it first when needed: `referrer` and `at` say who
    /// asked (null `at`: code).
    const SceneObject* LoadTemplate(const std::string& name, ProblemLog& referrer,
                                    const JsonPointer* at);
    const DataAsset* LoadAsset(const std::string& name, ProblemLog& referrer,
                               const JsonPointer* at);
    void LoadProject();
    /// Loads the atlas once; false when it is faulty or project.json does not say where.
    bool LoadAtlas();
    SpriteAtlas ReadAtlas(const std::filesystem::path& file, ProblemLog& problems);
    /// The chain of templates and assets being loaded that leads back to `name`:
    /// "A -> B -> A".
    std::string CycleOf(const std::string& name) const;
    /// The problem of a load that would take the chain past `MaxLoadDepth`.
    std::string TooDeep(const std::string& name) const;

    SceneObject* FindObject(std::string_view path, ProblemLog& problems,
                            const JsonPointer& at) override;
    const SceneObject* FindTemplate(const std::string& name, ProblemLog& problems,
                                    const JsonPointer& at) override;
    const DataAsset* FindAsset(const std::string& name, const AssetRefBase& ref,
                               ProblemLog& problems, const JsonPointer& at) override;
    int FindSprite(const std::string& name, ProblemLog& problems, const JsonPointer& at) override;
    std::shared_ptr<const AudioClip> FindClip(const std::string& name, ProblemLog& problems,
                                              const JsonPointer& at) override;

    const Registry& _registry;
    Services& _services;
    std::filesystem::path _dataFolder;
    ClipResolver _clips;
    Scene _templateStore;
    std::map<std::string, TemplateEntry, std::less<>> _templates;
    std::map<std::string, AssetEntry, std::less<>> _assets;
    std::vector<Loading> _loading;  // the chain of templates and assets being loaded

    // What the running load touched first, forgotten when it fails.
    std::vector<std::string> _newTemplates;
    std::vector<std::string> _newAssets;
    bool _settingsReported = false;  // project or atlas problems already in this load's list

    std::optional<ProjectSettings> _project;
    std::vector<DataProblem> _projectProblems;
    // Known once project.json is readable, even when it names what does not exist.
    std::optional<std::filesystem::path> _assetsFolder;
    std::optional<SpriteAtlas> _atlas;
    bool _atlasFileExists = false;
    std::vector<DataProblem> _atlasProblems;
};

}  // namespace rt
