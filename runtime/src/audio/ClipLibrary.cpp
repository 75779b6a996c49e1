#include "runtime/audio/ClipLibrary.h"

#include <algorithm>
#include <new>
#include <span>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "audio/OggDecoder.h"
#include "audio/WavDecoder.h"
#include "runtime/core/Log.h"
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

std::span<const unsigned char> BytesOf(const std::string& file) {
    return {reinterpret_cast<const unsigned char*>(file.data()), file.size()};
}

}  // namespace

/// A piece of music with its file, kept so that a piece whose samples were let go is
/// decoded again when it plays again.
struct ClipLibrary::Music {
    std::filesystem::path path;
    std::string bytes;
    OggFormat format;
    bool decoded = false;  // the decoding thread's
};

ClipLibrary::ClipLibrary(std::filesystem::path folder, BackgroundWorker::Mode decoding)
    : _folder(std::move(folder)), _decoder(decoding) {}

ClipLibrary::~ClipLibrary() {
    _stopping = true;
}

std::shared_ptr<const AudioClip> ClipLibrary::Load(const std::string& name) {
    const std::lock_guard lock(_mutex);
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
    std::shared_ptr<const AudioClip> clip;
    try {
        clip = hasWav ? std::make_shared<const AudioClip>(DecodeWav(BytesOf(file)))
                      : LoadMusic(path, std::move(file));
    } catch (const std::runtime_error& e) {
        throw std::runtime_error(path.string() + ": " + e.what());
    }
    _clips.emplace(name, clip);
    return clip;
}

std::shared_ptr<const AudioClip> ClipLibrary::LoadMusic(const std::filesystem::path& path,
                                                        std::string bytes) {
    auto music = std::make_shared<Music>();
    music->format = ReadOggFormat(BytesOf(bytes));
    music->path = path;
    music->bytes = std::move(bytes);
    _music.push_back(music);
    const std::weak_ptr<int> alive = _alive;
    return AudioClip::Later(music->format.ClipFrames(), music->format.channels,
                            [this, alive, music](std::shared_ptr<AudioClip> clip) {
                                if (alive.expired()) {
                                    clip->Finish();
                                    return;
                                }
                                // The samples' room is made here, on the frame thread,
                                // where running out of memory ends the run cleanly.
                                clip->Storage();
                                _decoder.Post([this, music, clip] { Decode(*music, *clip); });
                            });
}

void ClipLibrary::Decode(Music& music, AudioClip& clip) {
    try {
        DecodeOggInto(BytesOf(music.bytes), music.format, clip, _stopping);
    } catch (const std::runtime_error& e) {
        LogWarning(music.path.string() + ": " + e.what() + "; the rest of it is silent");
    } catch (const std::bad_alloc&) {
        // Nothing may leave the decoding thread; the frame thread meets the shortage too
        // and ends the run with its one line.
        LogWarning(music.path.string() + ": out of memory; the rest of it is silent");
    }
    // Whatever became of it, the clip is done: what was not decoded is silence.
    clip.Finish();
    music.decoded = true;
}

std::shared_ptr<const AudioClip> ClipLibrary::LoadDecoded(const std::string& name) {
    std::shared_ptr<const AudioClip> clip = Load(name);
    AudioClip::Prepare(clip);
    clip->AwaitFrames(clip->Frames());
    return clip;
}

std::vector<std::string> ClipLibrary::DecodeAll() {
    // What has been played was decoded, and told of its faults, already.
    _decoder.Wait();
    const std::lock_guard lock(_mutex);
    std::vector<std::string> problems;
    for (const std::shared_ptr<Music>& music : _music) {
        if (music->decoded) continue;
        try {
            DecodeOgg(BytesOf(music->bytes));
        } catch (const std::runtime_error& e) {
            problems.push_back(music->path.string() + ": " + e.what());
        }
    }
    return problems;
}

}  // namespace rt
