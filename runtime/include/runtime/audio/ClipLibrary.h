#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "runtime/audio/AudioClip.h"
#include "runtime/core/BackgroundWorker.h"

namespace rt {

/// The game's sounds folder: finds a clip by name, reads it once and keeps it for the life
/// of the library, so every source naming the same clip shares one copy. Sound effects (WAV)
/// are decoded when loaded. Music (Ogg Vorbis) is checked when loaded and decoded only once
/// something plays it, on the library's own thread, so a scene that lists music it never
/// plays never pays for decoding it, and the frame that starts a piece does not either. A
/// piece whose samples were let go (`Mixer::Release`) is decoded again if it plays again.
/// Loads may come from any thread.
class ClipLibrary final {
public:
    /// `decoding` says where music is decoded: a thread of the library's, or inside the
    /// call that first plays it.
    explicit ClipLibrary(std::filesystem::path folder,
                         BackgroundWorker::Mode decoding = BackgroundWorker::Mode::Thread);
    /// Stops decoding: what was not decoded yet stays silent.
    ~ClipLibrary();
    ClipLibrary(const ClipLibrary&) = delete;
    ClipLibrary& operator=(const ClipLibrary&) = delete;

    /// The clip `<name>.wav` or `<name>.ogg` under the folder (`name` may hold subfolders
    /// separated by "/"). Throws std::runtime_error naming the file and the fault when the
    /// name is not a plain relative name, no such file exists, both exist, or the file
    /// cannot be read, decoded (WAV) or checked (Ogg Vorbis: see ReadOggFormat). A fault
    /// that only decoding finds is told on stderr when the piece is decoded, and the rest of
    /// the piece is silent.
    std::shared_ptr<const AudioClip> Load(const std::string& name);
    /// `Load`, with every sample decoded before it returns (tools and tests that read the
    /// samples themselves).
    std::shared_ptr<const AudioClip> LoadDecoded(const std::string& name);
    /// Decodes every piece of music loaded so far and not played in full, now, and says
    /// what is wrong with each that fails (the data check, which plays nothing: decoding
    /// finds what checking at load cannot, such as a stream shorter than it declares).
    std::vector<std::string> DecodeAll();

    const std::filesystem::path& Folder() const { return _folder; }

private:
    struct Music;

    std::shared_ptr<const AudioClip> LoadMusic(const std::filesystem::path& path,
                                               std::string bytes);
    /// Decodes one piece into its clip, telling stderr of a fault.
    void Decode(Music& music, AudioClip& clip);

    std::filesystem::path _folder;
    std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> _clips;
    std::vector<std::shared_ptr<Music>> _music;  // guarded by _mutex, as is _clips
    std::atomic<bool> _stopping = false;
    // Whether the library still lives, for clips played after it: they stay silent.
    std::shared_ptr<int> _alive = std::make_shared<int>();
    // Last, so that its thread ends before anything its jobs use.
    BackgroundWorker _decoder;
};

}  // namespace rt
