/*
 * Loads scenes, templates, data assets, project settings and the sprite atlas from JSON files,
 * resolving the names by which they refer to each other. Each public load of a scene, template or
 * asset runs in Transact, which gathers problems, and if there are any forgets what the load added
 * and throws them together. The loader passes itself to the readers, whose lookups come back
 * through the Find methods and may load further files; _loading holds that chain, for finding
 * cycles and limiting depth. Project settings and atlas are read once, on demand, and their
 * problems are kept beside them.
 */
#include "data/DataLoader.h"

#include <algorithm>
#include <new>
#include <stdexcept>

#include "data/JsonFieldReader.h"
#include "data/JsonFile.h"
#include "data/ObjectBuilder.h"
#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

constexpr const char* ScenesFolder = "scenes";
constexpr const char* TemplatesFolder = "templates";
constexpr const char* AssetsFolder = "assets";

/// project.json as written, before the names in it are checked.
struct ProjectFile {
    std::string firstScene;
    std::string assetsFolder = "../assets";
    std::vector<std::string> startupAssets;

    void VisitFields(FieldVisitor& v) {
        v.Field("firstScene", firstScene);
        v.Field("assetsFolder", assetsFolder);
        v.Field("startupAssets", startupAssets);
    }
};

/// A name that stays inside its folder.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string::npos;
}

/// The names of the .json files in `folder`, sorted; none when there is no such folder.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.is_regular_file(error) && entry.path().extension() == ".json") {
            names.push_back(entry.path().stem().string());
        }
    }
    // Directory order is unspecified; sorting makes CheckAll list its problems in the same order
    // each time.
    std::sort(names.begin(), names.end());
    return names;
}

/// The size the atlas image's header declares, or nothing once `problems` says (at
/// "/image") why it cannot be had. Only the header is read: the whole image is decoded when
/// the game first draws, or by `CheckAll`.
std::optional<PixelImage::Size> ReadImageSize(const std::filesystem::path& file,
                                              const std::string& name, ProblemLog& problems) {
    const JsonPointer at("/image");
    std::string header;
    // A longer file is simply cut at 64 bytes, which is no problem here; PngSize judges whether
    // those bytes make a header.
    if (std::string problem = ReadRegularFile(file, header, 64); !problem.empty()) {
        problems.Add(at, "image file \"" + name + "\": " + problem);
        return std::nullopt;
    }
    try {
        return PixelImage::PngSize(
            {reinterpret_cast<const unsigned char*>(header.data()), header.size()});
    } catch (const std::runtime_error& error) {
        problems.Add(at, "image file \"" + name + "\": " + error.what());
        return std::nullopt;
    }
}

}  // namespace

DataLoader::DataLoader(const Registry& registry, Services& services,
                       std::filesystem::path dataFolder, ClipResolver clips)
    : _registry(registry),
      _services(services),
      _dataFolder(std::move(dataFolder)),
      _clips(std::move(clips)),
      _templateStore(services, Scene::Role::TemplateStore) {
    // Scenes find a behaviour's class through the services' registry when copying it.
    if (_services.registry == nullptr) _services.registry = &_registry;
    // A null registry was filled in just above, so this refuses only services that came with
    // another one. Objects are built from the loader's registry and copied through the services'
    // one, so the two must be the same object.
    if (_services.registry != &_registry) {
        throw std::logic_error("the data loader and its services use different registries");
    }
}

DataLoader::~DataLoader() = default;

// Runs `load` with an empty problem list. An exception or a single problem undoes all templates
// and assets added, so the caches keep only what came from a load without problems. Since it
// resets the lists of new names at its start, it must not be nested: lookups made during a load
// call LoadTemplate and LoadAsset, not Template and Asset.
template <class Load>
void DataLoader::Transact(Load&& load) {
    std::vector<DataProblem> problems;
    _newTemplates.clear();
    _newAssets.clear();
    _settingsReported = false;
    try {
        load(problems);
    } catch (...) {
        ForgetNew();
        throw;
    }
    if (problems.empty()) return;
    ForgetNew();
    throw DataError(std::move(problems));
}

void DataLoader::ForgetNew() {
    for (const std::string& name : _newTemplates) {
        const auto found = _templates.find(name);
        // The root is null when the build failed or was broken off before it returned; then only
        // the entry goes.
        if (found->second.root != nullptr) _templateStore.Destroy(*found->second.root);
        _templates.erase(found);
    }
    _templateStore.RemovalStep();
    for (const std::string& name : _newAssets) _assets.erase(name);
    _newTemplates.clear();
    _newAssets.clear();
    // An exception skips the pop_back calls in LoadTemplate and LoadAsset, which would leave a
    // stale chain and false cycles.
    _loading.clear();
}

const ProjectSettings& DataLoader::Project() {
    LoadProject();
    if (!_project) throw DataError(_projectProblems);
    return *_project;
}

const SpriteAtlas& DataLoader::Atlas() {
    if (LoadAtlas()) return *_atlas;
    throw DataError(_assetsFolder ? _atlasProblems : _projectProblems);
}

// The scene is emptied first and again on failure, so a failed load leaves nothing of the old or
// the new one. Its name is set and its behaviours initialised only after Transact has returned,
// which means no problem was found.
void DataLoader::LoadScene(Scene& scene, const std::string& name) {
    scene.Clear();
    std::vector<GameBehaviour*> behaviours;
    try {
        Transact([&](std::vector<DataProblem>& problems) {
            const std::filesystem::path file = FileOf(ScenesFolder, name);
            ProblemLog log(problems, file.string());
            if (!Exists("scene", ScenesFolder, name, log, nullptr)) return;
            const auto json = ReadJsonFile(file, log);
            if (!json || !ExpectObject(*json, JsonPointer(), log)) return;
            CheckKeys(*json, JsonPointer(), {"objects"}, log);
            const auto objects = json->find("objects");
            if (objects == json->end()) return log.Add(JsonPointer(), "missing \"objects\"");
            const JsonPointer at("/objects");
            if (!objects->is_array()) {
                return log.Add(at, "expected an array, found " + DescribeJson(*objects));
            }
            ObjectBuilder builder(scene, _registry, *this, log);
            for (std::size_t i = 0; i < objects->size(); ++i) builder.Build((*objects)[i], at / i);
            // Fields wait until all objects are built, so that one may name an object further down
            // the list.
            builder.ReadFields();
            builder.CheckObjects();
            behaviours = builder.Behaviours();
            // Scene checks come last because they look at the whole scene, and they run even if
            // problems were logged before, so they may meet half-read fields.
            for (const GameBehaviour* behaviour : behaviours) {
                const SceneCheck& check = behaviour->Class().checkScene;
                if (check) log.AddFrom(JsonPointer(), *behaviour, check(*behaviour, scene));
            }
        });
    } catch (...) {
        scene.Clear();
        throw;
    }
    scene.SetName(name);
    scene.InitBehaviours(behaviours);
}

const SceneObject& DataLoader::Template(const std::string& name) {
    const SceneObject* root = nullptr;
    Transact([&](std::vector<DataProblem>& problems) {
        ProblemLog log(problems, FileOf(TemplatesFolder, name).string());
        root = LoadTemplate(name, log, nullptr);
    });
    // Relies on every failed load leaving a problem in the log: Transact then throws before a null
    // root gets here.
    return *root;
}

const DataAsset& DataLoader::Asset(const std::string& name) {
    const DataAsset* asset = nullptr;
    Transact([&](std::vector<DataProblem>& problems) {
        ProblemLog log(problems, FileOf(AssetsFolder, name).string());
        asset = LoadAsset(name, log, nullptr);
    });
    return *asset;
}

// Each file is its own transaction, so one broken file does not stop the rest, and templates and
// assets that loaded without problems stay cached for later checks. Exceptions other than
// DataError end the whole check.
std::vector<DataProblem> DataLoader::CheckAll() {
    std::vector<DataProblem> all;
    const auto check = [&all](auto&& load) {
        try {
            load();
        } catch (const DataError& error) {
            // Loads share files (a template placed in many scenes): list each problem once.
            for (const DataProblem& problem : error.problems) {
                if (std::find(all.begin(), all.end(), problem) == all.end()) all.push_back(problem);
            }
        }
    };
    check([&] { Project(); });
    check([&] {
        // Drawing decodes the whole image; a check decodes it now, so a damaged one shows.
        const SpriteAtlas& atlas = Atlas();
        try {
            atlas.LoadPixels();
        } catch (const std::runtime_error& error) {
            const std::string file = (*_assetsFolder / "atlas.json").string();
            // `check` catches DataError alone, so the decoding error is turned into one, placed at
            // the image's name in atlas.json.
            throw DataError({DataProblem{file, "/image", 0, 0, error.what()}});
        }
    });
    for (const std::string& name : NamesIn(_dataFolder / ScenesFolder)) {
        check([&] {
            // A scene built only to be checked: a template store runs no Init.
            Scene scene(_services, Scene::Role::TemplateStore);
            LoadScene(scene, name);
        });
    }
    for (const std::string& name : NamesIn(_dataFolder / TemplatesFolder)) {
        check([&] { Template(name); });
    }
    for (const std::string& name : NamesIn(_dataFolder / AssetsFolder)) {
        check([&] { Asset(name); });
    }
    return all;
}

std::filesystem::path DataLoader::FileOf(const char* folder, const std::string& name) const {
    return _dataFolder / folder / (name + ".json");
}

// `at` is the place in a JSON file that names it, or null when code asks by name. Problems go to
// that place, or to the top of the file that was asked for.
bool DataLoader::Exists(const char* what, const char* folder, const std::string& name,
                        ProblemLog& problems, const JsonPointer* at) const {
    const JsonPointer top;
    if (!IsPlainName(name)) {
        problems.Add(at != nullptr ? *at : top,
                     "\"" + name + "\" is not a " + what + " name (a file name without folders)");
        return false;
    }
    // Code asking for a missing file hears it from the file reader, in that file.
    if (at == nullptr) return true;
    std::error_code error;
    const std::filesystem::path file = FileOf(folder, name);
    if (std::filesystem::is_regular_file(file, error)) return true;
    problems.Add(*at,
                 std::string("no ") + what + " \"" + name + "\" (no file " + file.string() + ")");
    return false;
}

// A finished template comes from the cache; otherwise its file is built into _templateStore.
// Trouble with the reference itself (bad name, cycle, depth) goes to `referrer`, while trouble
// inside the file goes to a log for that file.
const SceneObject* DataLoader::LoadTemplate(const std::string& name, ProblemLog& referrer,
                                            const JsonPointer* at) {
    const JsonPointer top;
    const auto found = _templates.find(name);
    if (found != _templates.end()) {
        // A template still being built is one that leads here: placed in itself, its tree
        // would hold itself; named by a field, it would clone itself, again and again.
        if (found->second.loading) {
            referrer.Add(at != nullptr ? *at : top, "template cycle: " + CycleOf(name));
            return nullptr;
        }
        // This is null for a template that failed earlier in the same load; its problem is already
        // logged, so nothing is added.
        return found->second.root;
    }
    if (!Exists("template", TemplatesFolder, name, referrer, at)) return nullptr;
    // Nested references recurse through this method, so a long chain without a cycle would still
    // use up the stack.
    if (_loading.size() >= MaxLoadDepth) {
        referrer.Add(at != nullptr ? *at : top, TooDeep(name));
        return nullptr;
    }

    const std::filesystem::path file = FileOf(TemplatesFolder, name);
    ProblemLog log = referrer.ForFile(file.string());
    // The entry goes in before the file is read, so a reference leading back here finds it marked
    // as loading. `entry` must stay valid through nested inserts, so _templates has to be a map
    // that never moves its entries.
    TemplateEntry& entry = _templates[name];
    _newTemplates.push_back(name);
    _loading.push_back({name, true});
    const auto json = ReadJsonFile(file, log);
    if (json && ExpectObject(*json, top, log)) {
        CheckKeys(*json, top, {"object"}, log);
        const auto description = json->find("object");
        if (description == json->end()) {
            log.Add(top, "missing \"object\"");
        } else {
            ObjectBuilder builder(_templateStore, _registry, *this, log);
            entry.root = builder.Build(*description, JsonPointer("/object"));
            builder.ReadFields();
            builder.CheckObjects();
        }
    }
    _loading.pop_back();
    entry.loading = false;
    return entry.root;
}

const DataAsset* DataLoader::LoadAsset(const std::string& name, ProblemLog& referrer,
                                       const JsonPointer* at) {
    const JsonPointer top;
    const auto found = _assets.find(name);
    if (found != _assets.end()) {
        // An asset still loading is already made, so assets may name each other; but one
        // that leads here through a template would have that template clone itself.
        const auto loading = std::find_if(_loading.begin(), _loading.end(),
                                          [&](const Loading& l) { return l.name == name; });
        // Only the links from this name on count. If asset "a" names template "t" and a field
        // there names "a" again, the chain holds a template and is the cycle "a -> t -> a"; if "a"
        // names asset "b" and that names "a", it is allowed.
        if (std::any_of(loading, _loading.end(), [](const Loading& l) { return l.isTemplate; })) {
            referrer.Add(at != nullptr ? *at : top, "template cycle: " + CycleOf(name));
            return nullptr;
        }
        return found->second.asset.get();
    }
    if (!Exists("data asset", AssetsFolder, name, referrer, at)) return nullptr;
    if (_loading.size() >= MaxLoadDepth) {
        referrer.Add(at != nullptr ? *at : top, TooDeep(name));
        return nullptr;
    }

    const std::filesystem::path file = FileOf(AssetsFolder, name);
    ProblemLog log = referrer.ForFile(file.string());
    const auto json = ReadJsonFile(file, log);
    if (!json || !ExpectObject(*json, JsonPointer(), log)) return nullptr;
    CheckKeys(*json, JsonPointer(), {"type", "fields"}, log);
    const std::string* typeName = RequiredText(*json, JsonPointer(), "type", log);
    if (typeName == nullptr) return nullptr;
    const AssetClass* type = _registry.FindAsset(*typeName);
    if (type == nullptr) {
        log.Add(JsonPointer("/type"), "unknown data asset type \"" + *typeName + "\"");
        return nullptr;
    }
    // Only a file with a known type gets an entry. The asset is made before its fields are read,
    // so that "a" naming "b" naming "a" finds a pointer instead of recursing; the object behind it
    // is still incomplete at that time.
    AssetEntry& entry = _assets[name];
    entry.asset = type->create();
    entry.asset->SetName(name);
    entry.type = *typeName;
    _newAssets.push_back(name);
    const auto fields = json->find("fields");
    const JsonPointer fieldsAt("/fields");
    // Without "fields", a type that needs every field misses each of them, at the top.
    static const nlohmann::json none = nlohmann::json::object();
    JsonFieldReader reader(log, *this);
    _loading.push_back({name, false});
    if (fields != json->end()) {
        reader.ReadFields(*fields, fieldsAt, *entry.asset, type->requireAllFields);
    } else {
        reader.ReadFields(none, JsonPointer(), *entry.asset, type->requireAllFields);
    }
    _loading.pop_back();
    // In such a circle the check of "b" runs while "a" is only partly read, so a check must not
    // count on the fields of other assets.
    if (type->check) {
        for (std::string& message : type->check(*entry.asset))
            log.Add(fieldsAt, std::move(message));
    }
    return entry.asset.get();
}

void DataLoader::LoadProject() {
    // There is no second read: the settings, or the problems that prevented them, are kept and
    // every later caller gets the same answer.
    if (_project || !_projectProblems.empty()) return;
    const std::filesystem::path file = _dataFolder / "project.json";
    ProblemLog log(_projectProblems, file.string());
    const auto json = ReadJsonFile(file, log);
    if (!json || !ExpectObject(*json, JsonPointer(), log)) return;
    ProjectFile settings;
    JsonFieldReader reader(log, *this);
    reader.ReadFields(*json, JsonPointer(), settings);
    // Set even when other settings are wrong, so the atlas can still be read and checked. For a
    // data folder "game/data" the default gives "game/assets"; an absolute path replaces the data
    // folder altogether. A value that is not text leaves _assetsFolder unset, which LoadAtlas
    // takes as a failure.
    if (!json->contains("assetsFolder") || (*json)["assetsFolder"].is_string()) {
        _assetsFolder = (_dataFolder / settings.assetsFolder).lexically_normal();
    }
    if (!json->contains("firstScene")) {
        log.Add(JsonPointer(), "missing \"firstScene\"");
    } else if ((*json)["firstScene"].is_string()) {
        const JsonPointer at("/firstScene");
        Exists("scene", ScenesFolder, settings.firstScene, log, &at);
    }
    for (std::size_t i = 0; i < settings.startupAssets.size(); ++i) {
        const JsonPointer at = JsonPointer("/startupAssets") / i;
        Exists("data asset", AssetsFolder, settings.startupAssets[i], log, &at);
    }
    if (!_projectProblems.empty()) return;
    _project = ProjectSettings{settings.firstScene, *_assetsFolder, settings.startupAssets};
}

// True means _atlas can be used, though it may be empty: a missing atlas.json is no problem until
// FindSprite is asked for a sprite, which is why _atlasFileExists is kept. A faulty atlas is
// stored too, so its file is read only once.
bool DataLoader::LoadAtlas() {
    LoadProject();
    if (!_assetsFolder) return false;
    if (!_atlas) {
        const std::filesystem::path file = *_assetsFolder / "atlas.json";
        std::error_code error;
        _atlasFileExists = std::filesystem::exists(file, error);
        ProblemLog log(_atlasProblems, file.string());
        _atlas = _atlasFileExists ? ReadAtlas(file, log) : SpriteAtlas();
    }
    return _atlasProblems.empty();
}

SpriteAtlas DataLoader::ReadAtlas(const std::filesystem::path& file, ProblemLog& problems) {
    const auto json = ReadJsonFile(file, problems);
    if (!json || !ExpectObject(*json, JsonPointer(), problems)) return {};
    CheckKeys(*json, JsonPointer(), {"image", "regions", "pixelsPerUnit"}, problems);
    const std::string* image = RequiredText(*json, JsonPointer(), "image", problems);
    std::optional<PixelImage::Size> imageSize;
    // The image path is relative to the folder of atlas.json. When the size cannot be had it stays
    // empty and the bounds check below is skipped, so one bad image does not add a problem for
    // each region.
    if (image != nullptr) imageSize = ReadImageSize(file.parent_path() / *image, *image, problems);
    int pixelsPerUnit = SpriteAtlas::DefaultPixelsPerUnit;
    if (const auto scale = json->find("pixelsPerUnit"); scale != json->end()) {
        const JsonPointer scaleAt("/pixelsPerUnit");
        JsonFieldReader(problems, *this).ReadValue(*scale, scaleAt, pixelsPerUnit);
        if (pixelsPerUnit < 1) {
            problems.Add(scaleAt, "must be at least 1");
            pixelsPerUnit = SpriteAtlas::DefaultPixelsPerUnit;
        }
    }
    std::vector<SpriteAtlas::Region> regions;
    const auto found = json->find("regions");
    const JsonPointer regionsAt("/regions");
    if (found == json->end()) {
        problems.Add(JsonPointer(), "missing \"regions\"");
    } else if (ExpectObject(*found, regionsAt, problems)) {
        JsonFieldReader reader(problems, *this);
        for (const auto& item : found->items()) {
            const std::string& name = item.key();
            const nlohmann::json& rect = item.value();
            const JsonPointer at = regionsAt / name;
            SpriteAtlas::Region region{name};
            reader.ReadFields(rect, at, region);
            // Otherwise a rect that is not an object would also be reported as missing all four
            // keys.
            if (!rect.is_object()) continue;
            // Tells a missing key from a bad value: without "w" the region gets 'missing "w"',
            // while a "w" of 0 gets "must be at least 1" at that key.
            const auto require = [&](const char* key, int value, int least, const char* rule) {
                if (!rect.contains(key)) {
                    problems.Add(at, std::string("missing \"") + key + "\"");
                } else if (value < least) {
                    problems.Add(at / key, rule);
                }
            };
            require("x", region.x, 0, "cannot be negative");
            require("y", region.y, 0, "cannot be negative");
            require("w", region.w, 1, "must be at least 1");
            require("h", region.h, 1, "must be at least 1");
            if (imageSize && !SpriteAtlas::Inside(region, *imageSize)) {
                problems.Add(at, "runs outside the image, which is " +
                                     std::to_string(imageSize->width) + " x " +
                                     std::to_string(imageSize->height) + " pixels");
            }
            regions.push_back(std::move(region));
        }
    }
    return SpriteAtlas(file.parent_path() / (image != nullptr ? *image : std::string()),
                       std::move(regions), pixelsPerUnit);
}

// Starts at the first link with this name, so with "m", "a" and "b" loading, a return to "a" reads
// "a -> b -> a" and leaves out "m".
std::string DataLoader::CycleOf(const std::string& name) const {
    std::string chain;
    auto link = std::find_if(_loading.begin(), _loading.end(),
                             [&](const Loading& l) { return l.name == name; });
    for (; link != _loading.end(); ++link) chain += link->name + " -> ";
    return chain + name;
}

std::string DataLoader::TooDeep(const std::string& name) const {
    std::string chain;
    for (const Loading& link : _loading) chain += link.name + " -> ";
    return "templates and data assets naming one another more than " +
           std::to_string(MaxLoadDepth) + " deep: " + chain + name;
}

// Fields of data assets are read with the loader as resolver, and it has no scene to search, so
// each such reference is a problem.
SceneObject* DataLoader::FindObject(std::string_view, ProblemLog& problems, const JsonPointer& at) {
    problems.Add(at, "a data asset cannot refer to scene objects");
    return nullptr;
}

const SceneObject* DataLoader::FindTemplate(const std::string& name, ProblemLog& problems,
                                            const JsonPointer& at) {
    return LoadTemplate(name, problems, &at);
}

const DataAsset* DataLoader::FindAsset(const std::string& name, const AssetRefBase& ref,
                                       ProblemLog& problems, const JsonPointer& at) {
    const DataAsset* asset = LoadAsset(name, problems, &at);
    if (asset == nullptr || ref.Accepts(*asset)) return asset;
    problems.Add(at, "data asset \"" + name + "\" is a " + _assets.at(name).type +
                         ", which this field does not take");
    return nullptr;
}

// Gives the index of the region in the atlas, or a negative number. A failure may add no problem
// of its own when its cause was already reported in this load.
int DataLoader::FindSprite(const std::string& name, ProblemLog& problems, const JsonPointer& at) {
    if (!LoadAtlas()) {
        // Without an atlas no sprite resolves: say why once per load, not once per sprite.
        if (!_settingsReported) problems.AddAll(_assetsFolder ? _atlasProblems : _projectProblems);
        _settingsReported = true;
        return -1;
    }
    const int region = _atlas->Find(name);
    if (region >= 0) return region;
    const std::string file = (*_assetsFolder / "atlas.json").string();
    if (_atlasFileExists) {
        problems.Add(at, "no sprite \"" + name + "\" in " + file);
    } else if (!_settingsReported) {
        // Without the atlas every sprite is missing: name the atlas once per load instead.
        problems.AddAll(
            {DataProblem{file, "", 0, 0, "file not found, and the data names sprites"}});
        _settingsReported = true;
    }
    return region;
}

// The order of the handlers matters: DataError and bad_alloc both derive from std::exception, so
// the general handler must stay last or it would take them as faults of one clip.
std::shared_ptr<const AudioClip> DataLoader::FindClip(const std::string& name, ProblemLog& problems,
                                                      const JsonPointer& at) {
    if (!_clips) {
        problems.Add(at, "clip \"" + name + "\": this loader has no clip library");
        return nullptr;
    }
    try {
        std::shared_ptr<const AudioClip> clip = _clips(name);
        if (clip == nullptr) problems.Add(at, "no clip \"" + name + "\"");
        return clip;
    } catch (const DataError& error) {
        // The clips' folder comes from the project settings: say what is wrong with them once
        // per load, as sprites do, not once per clip.
        if (!_settingsReported) problems.AddAll(error.problems);
        _settingsReported = true;
        return nullptr;
    } catch (const std::bad_alloc&) {
        throw;  // no fault of the clip's: the run ends, saying it is out of memory
    } catch (const std::exception& error) {
        problems.Add(at, "clip \"" + name + "\": " + error.what());
        return nullptr;
    }
}

}  // namespace rt
