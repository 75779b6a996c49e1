// The data loader on one arbitrary data file among the game's own. The first byte says what
// the rest is: '0' a scene, '1' a template, '2' a data asset (any byte, modulo 3). It is
// written as Fuzz.json into a copy of the shipped data folder, so that it can place, refer to
// and be checked against the game's real templates, assets, sprites and behaviours, and a
// fresh loader then loads it. Loading either succeeds (a scene then runs Init on its
// behaviours) or throws DataError listing at least one problem; loading it again after a
// failure reports the very same problems, as nothing half-built may be kept.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "FuzzFolder.h"
#include "data/DataLoader.h"
#include "game/GameRegistration.h"
#include "runtime/audio/AudioClip.h"
#include "runtime/audio/AudioSource.h"
#include "runtime/data/DataError.h"
#include "runtime/reflect/Registry.h"
#include "runtime/render/Camera.h"
#include "runtime/render/SpriteAnimation.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/Services.h"
#include "runtime/ui/UiSystem.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* Folders[] = {"scenes", "templates", "assets"};

/// The game's classes and a copy of its data, made once for the whole run.
struct Game {
    Game() : scratch("data") {
        rt::RegisterUiComponents(registry);
        rt::RegisterAudioComponents(registry);
        rt::RegisterRenderComponents(registry);
        game::RegisterGame(registry);
        // A copy, so that content edited while the fuzzer runs cannot change its findings;
        // the assets (atlas and sounds) are only read, so the copy's default "../assets"
        // leads to the shipped ones.
        data = scratch.Path() / "data";
        fs::copy(STRATOBLAST_SOURCE_DIR "/data", data, fs::copy_options::recursive);
        fs::create_directory_symlink(STRATOBLAST_SOURCE_DIR "/assets", scratch.Path() / "assets");
        sounds = scratch.Path() / "assets/sounds";
    }

    /// A clip of silence for every sound the game ships, so no clip is decoded; a name
    /// that is not a sound fails as the clip library does.
    std::shared_ptr<const rt::AudioClip> Clip(const std::string& name) const {
        std::error_code error;
        if (fs::exists(sounds / (name + ".ogg"), error) ||
            fs::exists(sounds / (name + ".wav"), error)) {
            return silence;
        }
        throw std::runtime_error("sounds/" + name + ": no such clip");
    }

    fuzz::FuzzFolder scratch;
    fs::path data;
    fs::path sounds;
    rt::Registry registry;
    std::shared_ptr<const rt::AudioClip> silence = std::make_shared<const rt::AudioClip>();
};

Game& TheGame() {
    static Game game;
    return game;
}

/// What loading the file says: empty when it loaded, else the problems one a line.
template <class Load>
std::string Attempt(Load&& load) {
    try {
        load();
        return {};
    } catch (const rt::DataError& error) {
        fuzz::Require(!error.problems.empty(), "a failed load names a problem");
        return error.what();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    Game& game = TheGame();
    for (const char* folder : Folders) fs::remove(game.data / folder / "Fuzz.json");
    const int kind = data[0] % 3;
    fuzz::WriteFile(game.data / Folders[kind] / "Fuzz.json", data + 1, size - 1);

    rt::Services services;
    rt::Camera camera;
    services.registry = &game.registry;
    services.camera = &camera;
    rt::DataLoader loader(game.registry, services, game.data,
                          [&game](const std::string& name) { return game.Clip(name); });
    rt::Scene scene(services);
    const auto load = [&] {
        switch (kind) {
            case 0:
                loader.LoadScene(scene, "Fuzz");
                break;
            case 1:
                loader.Template("Fuzz");
                break;
            default:
                loader.Asset("Fuzz");
                break;
        }
    };
    const std::string first = Attempt(load);
    if (first.empty()) return 0;
    fuzz::Require(kind != 0 || scene.ObjectCount() == 0, "a failed scene load leaves it empty");
    fuzz::Require(Attempt(load) == first, "a second load reports the same problems");
    return 0;
}
