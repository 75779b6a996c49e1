#pragma once

namespace rt {
struct Services;
}  // namespace rt

namespace game {

/// The player's options: the volumes of the music and of the effects (0 to 10), full
/// screen, the frame rate on show and auto-fire for keys and pads. They are kept in the
/// record store, each under a key of its own, and put into effect as the world starts and
/// whenever they change. A setting the store lacks, or holds out of its range (a damaged
/// record), reads as its default and is written only once the player changes it, so a game
/// whose options were never touched keeps nothing for them. A plain object made on the first
/// read of Instance and kept as long as its world.
class OptionsManager final {
public:
    static constexpr const char* RecordKeyMusicVolume = "MusicVolume";
    static constexpr const char* RecordKeyEffectsVolume = "EffectsVolume";
    static constexpr const char* RecordKeyFullscreen = "Fullscreen";
    static constexpr const char* RecordKeyShowFps = "ShowFps";
    static constexpr const char* RecordKeyAutoFire = "AutoFire";
    static constexpr int MaxVolume = 10;

    /// The options of the world of `runtime`, read from its records on the first read.
    /// Full screen follows the platform from then on: a change the player makes there (F11
    /// on the desktop) is kept as well.
    static OptionsManager& Instance(rt::Services& runtime);

    int MusicVolume() const { return _musicVolume; }
    int EffectsVolume() const { return _effectsVolume; }
    bool Fullscreen() const { return _fullscreen; }
    bool ShowFps() const { return _showFps; }
    bool AutoFire() const { return _autoFire; }

    /// Each of these puts the option into effect and keeps it; a volume is held to 0 to
    /// MaxVolume.
    void SetMusicVolume(int volume);
    void SetEffectsVolume(int volume);
    /// Asks the platform; what it then is, is what is kept (a refusal keeps the old state).
    void SetFullscreen(bool fullscreen);
    void SetShowFps(bool showFps);
    void SetAutoFire(bool autoFire);
    /// Silences the music, or brings it back to the volume it had before (full, when it was
    /// already silent as the world began).
    void ToggleMusicMute();

    /// Puts the stored options into effect: the volumes on the mixer, and full screen where
    /// the store asks for it and the platform can.
    void Apply();

    OptionsManager(const OptionsManager&) = delete;
    OptionsManager& operator=(const OptionsManager&) = delete;

private:
    explicit OptionsManager(rt::Services& runtime);

    void ApplyVolumes();
    /// Writes an option's value and flushes the store.
    void Keep(const char* key, int value);

    rt::Services& _runtime;
    int _musicVolume = MaxVolume;
    int _effectsVolume = MaxVolume;
    bool _fullscreen = false;
    bool _showFps = false;
    bool _autoFire = true;
    // The music's volume before the mute key silenced it.
    int _unmutedMusicVolume = MaxVolume;
};

}  // namespace game
