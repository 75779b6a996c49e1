#include "runtime/audio/ClipLibrary.h"

#include <algorithm>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "audio/OggDecoder.h"
#include "audio/WavDecoder.h"
#include "runtime/core/RegularFile.h"

namespace rt {
namespace {

/// Why `name` could reach outside the folder, or empty when it cannot.
std::string_view NameFault(std::string_view name) {
    if (name.empty()) return "is empty";
    if (name.front() == '/') return "is an absolute path";
    if (name.find('\\') != std::string_view::npos) return "contains a backslash";
    if (name.find('\0') != std::string_view::npos) return "contains a NUL character";
    std::size_t start = 0;
    while (start <= name.size()) {
        const std::size_t end = std::min(name.find('/', start), name.size());
        const std::string_view part = name.substr(start, end - start);
        if (part == "..") return "climbs out of the sounds folder with \"..\"";
        if (part.empty()) return "has an empty path segment";
        start = end + 1;
    }
    return {};
}

bool Exists(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

ClipLibrary::ClipLibrary(std::filesystem::path folder) : _folder(std::move(folder)) {}

std::shared_ptr<const AudioClip> ClipLibrary::Load(const std::string& name) {
    if (const auto it = _clips.find(name); it != _clips.end()) return it->second;
    if (const std::string_view fault = NameFault(name); !fault.empty()) {
        throw std::runtime_error("sound name \"" + name + "\" " + std::string(fault));
    }
    const std::filesystem::path wav = _folder / (name + ".wav");
    const std::filesystem::path ogg = _folder / (name + ".ogg");
    const bool hasWav = Exists(wav);
    const bool hasOgg = Exists(ogg);
    if (hasWav && hasOgg) {
        throw std::runtime_error(wav.string() + " and " + ogg.string() +
                                 ": both exist, the sound name is ambiguous");
    }
    if (!hasWav && !hasOgg) {
        throw std::runtime_error(wav.string() + ": missing (nor is there " + ogg.string() + ")");
    }
    const std::filesystem::path& path = hasWav ? wav : ogg;
    std::string file;
    if (const std::string problem = ReadRegularFile(path, file); !problem.empty()) {
        throw std::runtime_error(path.string() + ": unreadable, " + problem);
    }
    const std::span<const unsigned char> bytes(reinterpret_cast<const unsigned char*>(file.data()),
                                               file.size());
    std::shared_ptr<const AudioClip> clip;
    try {
        clip = std::make_shared<const AudioClip>(hasWav ? DecodeWav(bytes) : DecodeOgg(bytes));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    _clips.emplace(name, clip);
    return clip;
}

}  // namespace rt
